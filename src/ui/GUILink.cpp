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
    auto of = [](const auto& weak) { return rt::Weak<rt::SceneObject>(weak ? &weak->gameObject() : nullptr); };
    return {
        {"gameOverScreen", gameOverScreen},
        {"gameOverAddDescribtion", of(gameOverAddDescribtion)},
        {"winScreen", winScreen},
        {"mainMenu", mainMenu},
        {"gameCanvas", gameCanvas},
        {"loadGameButton", of(loadGameButton)},
        {"loadingText", of(loadingText)},
    };
}

} // namespace myrmica
