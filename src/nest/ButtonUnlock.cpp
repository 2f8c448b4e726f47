/*
 * Switches on the controls of one room's panel and reports new rooms and expansions to the
 * construction line. Activate restarts the add-on count, remembers the room's number and shows the
 * matching controls; BuildAddon then shows the add-ons in turn and hands that number back. The
 * controls are held as weak references, and one that is gone is skipped.
 */
#include "nest/ButtonUnlock.h"

#include "runtime/Scene.h"
#include "runtime/ui/Button.h"

namespace myrmica {

namespace {

void Show(const rt::Weak<rt::SceneObject>& object) {
    if (rt::SceneObject* o = object.get()) o->SetActive(true);
}

} // namespace

bool ButtonUnlock::IsBaseline() const { return gameObject().name() == "Baseline"; }

void ButtonUnlock::Awake() {
    if (!IsBaseline()) return;
    Activate(9);
    // Must follow Activate, which has just stored 9 here; BuildAddon returns 2 for the baseline
    // until another Activate.
    roomIdentifier = 2;
}

void ButtonUnlock::BuildEvent(int type) {
    if (auto* panel = eventTextHandler.Get(scene())) panel->BuildEvent(type);
}

void ButtonUnlock::ShowIcon(std::size_t index) { Show(sOIcons[index]); }

void ButtonUnlock::Activate(int identifier) {
    if (!IsBaseline()) {
        // Emptied first, so that a missing overlay, or one with fewer than four children, leaves
        // no icons from an earlier call.
        sOIcons = {};
        if (rt::SceneObject* overlay = secondOverlay.get())
            for (std::size_t i = 0; i < sOIcons.size() && i < overlay->ChildCount(); ++i) sOIcons[i] = overlay->Child(i);
    }
    gameObject().SetActive(true);
    states = 1;
    roomIdentifier = identifier;
    switch (identifier) {
    case 0: Show(hatchSoldierButton); break;
    case 1: Show(hatchWorkerButton); break;
    case 2:
    case 6:
        Show(secondOverlay);
        ShowIcon(2);
        if (rt::SceneObject* icon = sOIcons[3].get())
            if (auto* label = icon->GetComponentInChildren<rt::Label>(true)) label->text = "+100";
        break;
    case 3:
        Show(hatchDroneButton);
        if (rt::Label* label = droneButtonText.get()) label->text = "Limit Reached";
        if (rt::SceneObject* build = buildDroneRoomButton.get())
            if (auto* button = build->GetComponent<rt::Button>()) button->interactable = false;
        break;
    case 4:
        Show(secondOverlay);
        ShowIcon(0);
        break;
    case 5:
        Show(secondOverlay);
        ShowIcon(1);
        break;
    case 9: return;
    default: break;
    }
    BuildEvent(0);
}

int ButtonUnlock::BuildAddon() {
    // Activate leaves states at 1, so the first call shows firstAddon and leaves 2, the second
    // shows secondAddon and leaves 3, and further ones log the panel's name instead.
    if (states == 1) {
        Show(firstAddon);
        ++states;
    } else if (states == 2) {
        Show(secondAddon);
        ++states;
    } else {
        scene().log().Message(gameObject().name());
    }
    BuildEvent(1);
    return roomIdentifier;
}

} // namespace myrmica
