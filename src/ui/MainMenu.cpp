#include "ui/MainMenu.h"

#include "core/Terms.h"
#include "persistence/SaveLoad.h"
#include "runtime/Scene.h"
#include "ui/GUILink.h"

namespace myrmica {

void MainMenu::Start() {
    // Saves that cannot be read are moved aside first, so that the load-game control is
    // usable only for one that can, and the player learns what became of the other.
    const std::string_view notice = SaveLoad::CheckSaves(scene());
    auto* link = GUILink::instance(scene());
    if (!link) return;
    if (auto* load = link->loadGameButton.get()) load->interactable = SaveLoad::AnySaveExists(scene());
    if (auto* loading = link->loadingText.get()) loading->text = notice.empty() ? std::string() : Term(scene(), notice);
}

std::vector<NamedControl> MainMenu::Controls() const {
    return {{"newGameButton", newGameButton}, {"optionsButton", optionsButton},       {"languageButton", languageButton},
            {"quitButton", quitButton},       {"highScoresButton", highScoresButton}, {"statisticsButton", statisticsButton}};
}

} // namespace myrmica
