#pragma once
#include <array>

#include "core/ControlSource.h"
#include "core/ScoreSaver.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// Shows the end screens the colony's rules ask for (the game-over and win screens of the
// screen model) on the screens GUILink names, and lists the labels and controls of all end screens:
// the game-over title, the scores, the screens' buttons, the high-score lines and the statistics. The screen model's
// view refreshes it with everything else.
class EndScreenView : public rt::Component, public ControlSource {
public:
    rt::Weak<rt::Label> gameOverTitle;
    rt::Weak<rt::Label> gameOverScore;
    rt::Weak<rt::Label> winScore;
    // The win screen's continue control and the game-over screen's two controls.
    rt::Weak<rt::Button> continueButton;
    rt::Weak<rt::Button> menuButton;
    rt::Weak<rt::Button> highScoresButton;
    std::array<rt::Weak<rt::Label>, ScoreSaver::kRanks> hscores;
    rt::Weak<rt::Label> workers;
    rt::Weak<rt::Label> soldiers;
    rt::Weak<rt::Label> drones;
    rt::Weak<rt::Label> chd;
    rt::Weak<rt::Label> prot;

    // Brings the screens in line with the screen model.
    void Refresh();
    // Refreshes the scene's end screens, if it has them.
    static void RefreshIn(rt::Scene& scene);
    // The win screen's continue control: the game goes on.
    void CloseWinScreen();

    std::vector<NamedControl> Controls() const override;

protected:
    bool OnAttach() override;
    void OnDestroy() override;
};

} // namespace myrmica
