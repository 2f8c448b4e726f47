#include "persistence/SaveValues.h"

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "map/GridBuilder.h"
#include "runtime/Scene.h"
#include "runtime/Version.h"

namespace myrmica {

void SaveValues::Save(rt::Scene& scene) {
    version = std::string(rt::kVersionText);
    if (auto* grid = GridBuilder::instance(scene)) tileList = grid->TileContents();
    if (auto* colony = scene.Instance<PlayerColonyController>()) playerColony = colony->Colony();
    if (auto* logic = GameLogic::instance(scene)) {
        eventData = *logic->EventData;
        eggline = logic->eggLine;
        gameWon = logic->gameWon;
    }
}

} // namespace myrmica
