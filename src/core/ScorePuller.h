#pragma once
#include <string>

#include "core/ScoreSaver.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace myrmica {

// A score label (the game-over and win screens). Each time it is shown it shows the colony's
// score; with saving enabled it also enters the score into the high-score list, otherwise it
// only asks whether the score would be a new best. Either way a new best is announced.
class ScorePuller : public rt::Component {
public:
    void ShowScore();

    // The list it enters the score into; without one only the number is shown.
    rt::Weak<ScoreSaver> savingScript;
    bool savingEnabled = true;
    // The label's text.
    std::string text;

protected:
    void OnEnable() override { ShowScore(); }
};

} // namespace myrmica
