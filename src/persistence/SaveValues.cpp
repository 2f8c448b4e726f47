#include "persistence/SaveValues.h"

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/Scene.h"
#include "runtime/Version.h"

namespace myrmica {

void SaveValues::Save(rt::Scene& scene) {
    version = std::string(rt::kVersionText);
    if (auto* colony = scene.Instance<PlayerColonyController>()) playerColony = colony->Colony();
    if (auto* rooms = BuildLogic::instance(scene)) {
        roomCounter = rooms->roomCounter;
        roomsWithCounter = rooms->roomsWithCounter;
    }
    if (auto* grid = BuildingGridLogic::instance(scene)) MBs = grid->MBs;
    if (auto* logic = GameLogic::instance(scene)) {
        eventData = *logic->EventData;
        eggline = logic->eggLine;
        gameWon = logic->gameWon;
    }
}

} // namespace myrmica
