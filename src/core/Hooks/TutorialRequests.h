#pragma once
#include <string_view>

namespace myrmica {

// The tutorial system (TutorialControl): a screen requested by its place key, shown once.
class TutorialRequests {
public:
    virtual ~TutorialRequests() = default;
    virtual void ShowTutorial(std::string_view place) = 0;
};

} // namespace myrmica
