#pragma once
#include <array>
#include <cstdint>

#include "core/Hooks/ConstructionNews.h"
#include "core/SceneHook.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// A room's control panel with up to two add-ons. The panel named "Baseline" sets itself up
// when created; the others are switched on for a room by Activate.
class ButtonUnlock : public rt::Component {
public:
    // Shows the panel and the controls of the room `identifier` stands for, and reports a new
    // room on the end-of-turn panel (except for 9, the baseline's own set-up).
    void Activate(int identifier);
    // Shows the next add-on (first, then second) and reports a new expansion.
    int BuildAddon();

    rt::Weak<rt::SceneObject> firstAddon;
    rt::Weak<rt::SceneObject> secondAddon;
    rt::Weak<rt::SceneObject> hatchWorkerButton;
    rt::Weak<rt::SceneObject> hatchSoldierButton;
    rt::Weak<rt::SceneObject> hatchDroneButton;
    rt::Weak<rt::SceneObject> buildDroneRoomButton;
    rt::Weak<rt::Label> droneButtonText;
    rt::Weak<rt::SceneObject> secondOverlay;
    // The four children of secondOverlay, taken by Activate.
    std::array<rt::Weak<rt::SceneObject>, 4> sOIcons{};
    std::int32_t states = 0;
    std::int32_t roomIdentifier = 0;
    SceneHook<ConstructionNews> eventTextHandler;

protected:
    void Awake() override;

private:
    bool IsBaseline() const;
    void ShowIcon(std::size_t index);
    void BuildEvent(int type);
};

} // namespace myrmica
