#include "ui/GameMenu.h"

#include "core/GameLogic.h"
#include "runtime/Scene.h"
#include "runtime/SceneManager.h"
#include "ui/LoadScene.h"

namespace myrmica {

namespace {
void SaveGame(rt::Scene& scene) {
    if (auto* logic = GameLogic::instance(scene)) logic->SaveOnLeave();
}
} // namespace

void GameMenu::BackToMainMenu() {
    SaveGame(scene());
    // A fresh game scene shows the main menu, with Continue offered for the game just saved.
    if (auto* manager = scene().Service<rt::SceneManager>()) manager->LoadScene(LoadScene::kGameSceneIndex);
}

void GameMenu::QuitGame() {
    SaveGame(scene());
    if (auto* manager = scene().Service<rt::SceneManager>()) manager->RequestQuit();
}

void GameMenu::OnEnable() { scene().SetTimeScale(0.f); }

void GameMenu::OnDisable() { scene().SetTimeScale(1.f); }

std::vector<NamedControl> GameMenu::Controls() const {
    return {
        {"resumeButton", resumeButton}, {"optionsButton", optionsButton}, {"mainMenuButton", mainMenuButton}, {"quitButton", quitButton}};
}

} // namespace myrmica
