/*
 * Registers the link object with its scene, lists its control references by field name, and
 * applies what a newly placed room unlocks. UnlockButtons asks UnlockedControls what the room type
 * shows, finds each control through the same list that Controls returns, and switches it on. It
 * then writes the drones-leaving state into GameScreenModel as well, because GameScreenView copies
 * the model over the buttons on its next refresh. Registration happens on attach and is withdrawn
 * on destroy, so callers of instance must handle null.
 */
#include "ui/GUILink.h"

#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "nest/UnlockedControls.h"
#include "runtime/Scene.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "ui/ErrorPopUpControl.h"

namespace myrmica {

GUILink* GUILink::instance(const rt::Scene& scene) { return scene.Instance<GUILink>(); }

bool GUILink::OnAttach() {
    scene().SetInstance(this);
    return true;
}

void GUILink::OnDestroy() { scene().ClearInstance(this); }

void GUILink::ShowErrorMessage(int index) {
    if (auto* popup = errorMessageHandler.get()) popup->ShowErrorMessage(index);
}

std::vector<NamedControl> GUILink::Controls() const {
    return {
        {"releaseDroneButton", ObjectOf(releaseDroneButton)},
        {"releaseDroneButtonText", ObjectOf(releaseDroneButtonText)},
        {"hatchDroneButton", ObjectOf(hatchDroneButton)},
        {"hatchSoldiersButton", ObjectOf(hatchSoldiersButton)},
        {"hatchWorkersButton", ObjectOf(hatchWorkersButton)},
        {"eggCounterText", ObjectOf(eggCounterText)},
        {"gameOverScreen", gameOverScreen},
        {"gameOverAddDescribtion", ObjectOf(gameOverAddDescribtion)},
        {"winScreen", winScreen},
        {"mainMenu", mainMenu},
        {"gameCanvas", gameCanvas},
        {"loadGameButton", ObjectOf(loadGameButton)},
        {"NM_Repair", ObjectOf(NM_Repair)},
        {"NM_Remove", ObjectOf(NM_Remove)},
        {"NM_Expand", ObjectOf(NM_Expand)},
        {"NM_HibernateButton", ObjectOf(NM_HibernateButton)},
        {"nextTurnButtonText", ObjectOf(nextTurnButtonText)},
        {"loadingText", ObjectOf(loadingText)},
        {"gears", gears},
    };
}

void GUILink::UnlockButtons(RoomType type) {
    const auto* colony = scene().Instance<PlayerColonyController>();
    // Without a colony controller the drones count as not leaving.
    const UnlockedControls unlocked = UnlockedControls::For(type, colony && colony->DronesLeaving());
    // The nest screen's controls by their field names, so a screen that lacks one is skipped.
    const std::vector<NamedControl> controls = Controls();
    // A linear search; null covers both an unknown field name and a control that is no longer
    // there.
    auto find = [&controls](std::string_view field) -> rt::SceneObject* {
        for (const NamedControl& c : controls)
            if (c.field == field) return c.object.get();
        return nullptr;
    };
    // Shown, and unusable while the drones are leaving; whether it can be pressed otherwise is
    // the brood rules' business.
    auto show = [&](std::string_view field, bool shown) {
        rt::SceneObject* control = find(field);
        // This only turns controls on: a false flag leaves the control as it was, so what an
        // earlier room unlocked stays visible.
        if (!control || !shown) return;
        control->SetActive(true);
        if (auto* button = control->GetComponent<rt::Button>(); button && !unlocked.droneControlsInteractable) button->interactable = false;
    };
    show("hatchDroneButton", unlocked.showHatchDrone);
    show("releaseDroneButton", unlocked.showReleaseDrone);
    show("hatchSoldiersButton", unlocked.showHatchSoldiers);
    if (!unlocked.releaseDroneText.empty())
        if (rt::SceneObject* text = find("releaseDroneButtonText"))
            if (auto* label = text->GetComponent<rt::Label>()) label->text = unlocked.releaseDroneText;
    // The screen is redrawn from its model every frame: the model must say it too.
    if (auto* model = GameScreenModel::instance(scene()); model && !unlocked.droneControlsInteractable) {
        model->hatchDroneButton.interactable = false;
        // The whole button model is replaced; with an empty text GameScreenView skips the label
        // and the words on the button stay.
        model->releaseDroneButton = {false, unlocked.releaseDroneText};
    }
}

} // namespace myrmica
