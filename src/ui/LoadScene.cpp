/*
 * Puts one delayed callback on the scene's timers; the game scene is requested even when the
 * loading sign is gone.
 */
#include "ui/LoadScene.h"

#include "runtime/Scene.h"
#include "runtime/SceneManager.h"

namespace myrmica {

void LoadScene::Start() {
    scene().timers().After(*this, kDelaySeconds, [this] {
        if (auto* sign = loading.get()) sign->SetActive(true);
        if (auto* manager = scene().Service<rt::SceneManager>()) manager->LoadScene(kGameSceneIndex);
    });
}

} // namespace myrmica
