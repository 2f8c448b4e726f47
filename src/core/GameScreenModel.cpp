/*
 * Registers the model as its scene's instance on attaching and withdraws it on destruction, so the
 * rules can find it.
 */
#include "core/GameScreenModel.h"

#include "runtime/Scene.h"

namespace myrmica {

GameScreenModel* GameScreenModel::instance(rt::Scene& scene) { return scene.Instance<GameScreenModel>(); }

bool GameScreenModel::OnAttach() {
    scene().SetInstance<GameScreenModel>(this);
    return true;
}

void GameScreenModel::OnDestroy() { scene().ClearInstance<GameScreenModel>(this); }

} // namespace myrmica
