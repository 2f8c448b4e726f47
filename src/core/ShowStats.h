#pragma once
#include <string>

#include "runtime/Component.h"

namespace myrmica {

// The statistics screen: each time it is shown, what the current game has hatched and gathered.
class ShowStats : public rt::Component {
public:
    void ShowCurrentStats();

    // The five labels' texts.
    std::string workers;
    std::string soldiers;
    std::string drones;
    std::string chd;
    std::string prot;

protected:
    void OnEnable() override { ShowCurrentStats(); }
};

} // namespace myrmica
