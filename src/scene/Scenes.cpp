/*
 * Registers both scenes with their builders, and stops the compile if LoadScene's number for the
 * game scene differs.
 */
#include "scene/Scenes.h"

#include "scene/GameScene.h"
#include "scene/StartupScene.h"
#include "ui/LoadScene.h"

namespace myrmica {

static_assert(LoadScene::kGameSceneIndex == kGameScene);

void RegisterScenes(rt::SceneManager& manager) {
    manager.Register(kStartupScene, "LoadScene", BuildStartupScene);
    manager.Register(kGameScene, "Game", BuildGameScene);
}

} // namespace myrmica
