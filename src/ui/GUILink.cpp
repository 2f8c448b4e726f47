#include "ui/GUILink.h"

#include "runtime/Scene.h"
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

} // namespace myrmica
