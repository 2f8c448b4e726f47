#pragma once
#include <string>
#include <vector>

#include "nest/RoomType.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"

namespace myrmica {

class PlayerColonyController;

// The build panel the nest grid opens for a tapped cell: one control per room kind with its
// cost and what it does. A kind the colony cannot pay for now is greyed but can still be
// pressed, and then the error pop-up says what is missing. The panel closes itself once a
// construction has been started (the room controller puts the controls away).
class BuildPanel : public rt::Component {
public:
    struct Entry {
        RoomType kind = RoomType::workerbarracks;
        rt::Weak<rt::Button> button;
        rt::Weak<rt::CanvasGroup> look;
        rt::Weak<rt::Image> card;
        rt::Weak<rt::Label> cost;
    };

    // The kinds a player can build, in the panel's order.
    static const std::vector<RoomType>& OfferedKinds();
    // "🪵 40  🐜 10": what building a room of the kind takes, with the resource bar's icons.
    static std::string CostText(RoomType kind);

    // Orders the kind on the picked cell (BuildLogic.BuildARoom).
    void Choose(RoomType kind);
    void Close();
    // Greys the kinds the colony cannot pay for and writes their costs.
    void Refresh();

    std::vector<Entry> entries;
    rt::Weak<rt::SceneObject> holdsBuildButtons;
    rt::Color cardColor;
    rt::Color greyedColor;
    // From the screen's edge, on the side away from the picked cell.
    float margin = 24.f;
    // Marks the picked cell while the panel is open.
    rt::Weak<rt::SceneObject> pickedMarker;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Opens on the half of the screen the picked cell is not on and marks the cell, so the
    // player sees where the room will be.
    void KeepClearOfThePickedCell();
};

} // namespace myrmica
