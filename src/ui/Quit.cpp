/*
 * Passes quitting and restarting on to the scene manager; without that service both calls do
 * nothing.
 */
#include "ui/Quit.h"

#include "runtime/Scene.h"
#include "runtime/SceneManager.h"
#include "ui/LoadScene.h"

namespace myrmica {

void Quit::Exit() {
    if (auto* manager = scene().Service<rt::SceneManager>()) manager->RequestQuit();
}

void Quit::Restart() {
    if (auto* manager = scene().Service<rt::SceneManager>()) manager->LoadScene(LoadScene::kGameSceneIndex);
}

} // namespace myrmica
