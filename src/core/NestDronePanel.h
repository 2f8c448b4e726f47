#pragma once
#include <array>
#include <string>

#include "core/ButtonModel.h"
#include "runtime/Component.h"

namespace myrmica {

// The drones' odds panel: before a release it shows how many drones may be left after each of
// the four stages (an estimate; the stages themselves decide), and whether the season allows a
// release at all.
class NestDronePanel : public rt::Component {
public:
    void CalculateOdds();
    // A button of the panel asks for fresh odds.
    void ButtonDown() { CalculateOdds(); }

    // The four stage estimates for d drones, as shown: one number, or "low-high".
    static std::array<std::string, 4> Odds(int d);

    std::string outcome_Stage1;
    std::string outcome_Stage2;
    std::string outcome_Stage3;
    std::string outcome_Stage4;
    ButtonModel releaseDronesButton{true, "Button/Release Drones"};

protected:
    void OnEnable() override;
};

} // namespace myrmica
