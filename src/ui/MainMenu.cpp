#include "ui/MainMenu.h"

#include "persistence/SaveLoad.h"
#include "runtime/Scene.h"
#include "ui/GUILink.h"

namespace myrmica {

void MainMenu::Start() {
    auto* link = GUILink::instance(scene());
    if (!link) return;
    if (auto* load = link->loadGameButton.get()) load->interactable = SaveLoad::AnySaveExists(scene());
    if (auto* loading = link->loadingText.get()) loading->text.clear();
}

std::vector<NamedControl> MainMenu::Controls() const {
    return {{"newGameButton", newGameButton}, {"optionsButton", optionsButton}, {"languageButton", languageButton}, {"quitButton", quitButton}};
}

} // namespace myrmica
