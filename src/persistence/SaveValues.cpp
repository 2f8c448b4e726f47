#include "persistence/SaveValues.h"

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "map/GridBuilder.h"
#include "map/MapLogic.h"
#include "map/Tile.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "persistence/Hooks/SavedRivals.h"
#include "runtime/Scene.h"
#include "runtime/Version.h"

namespace myrmica {

void SaveValues::Save(rt::Scene& scene) {
    version = std::string(rt::kVersionText);
    if (auto* grid = GridBuilder::instance(scene)) tileList = grid->TileContents();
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
    if (auto* rivals = scene.Instance<SavedRivals>()) activeAI = rivals->ActiveAIRecords();
}

void SaveValues::ApplyValues(rt::Scene& scene) const {
    // 1. The colony (refreshes the hatch buttons and the resource bar).
    if (auto* colony = PlayerColonyController::Instance(scene)) colony->SetPlayerColony(playerColony);
    GameLogic* logic = GameLogic::instance(scene);
    if (logic) {
        // 2. The first founded colony's score bonus.
        logic->gameWon = gameWon;
        // 3. The end-of-turn panel's record. Its contents are replaced, not the record, which
        // the turn controller and the panel share.
        *logic->EventData = eventData;
    }
    // 4. The rival colonies; their nests are found again when the game starts.
    if (auto* rivals = scene.Instance<SavedRivals>()) rivals->RestoreActiveAI(activeAI.root());
    // 5. The egg line, each egg's picture shown as it is added.
    if (logic) {
        for (std::size_t i = 0; i < eggline.size(); ++i) logic->ShowAndAddEggs();
        logic->eggLine = eggline;
    }
    // 6. The room controller: roomCounter and roomsWithCounter; its construction sites are
    // shown again at once (part of step 8, which needs nothing in between).
    if (auto* rooms = BuildLogic::instance(scene)) rooms->RestoreConstructions(roomCounter, roomsWithCounter);
    // 7. The map's season warning (a scene without the map has none to show).
    if (auto* map = scene.Instance<MapLogic>()) map->SetSeasonWarning();
    // 8. The nest's placed rooms and obstacles (not the starting cells "6 3", "6 4").
    if (auto* grid = BuildingGridLogic::instance(scene)) grid->RestorePlacedCells(MBs);
    // 9. The tiles' contents from tileList, in tile order. The loader has refused a list
    // shorter than the map; tiles past the end of one given here keep what they hold.
    if (auto* grid = GridBuilder::instance(scene))
        for (std::size_t i = 0; i < tileList.size(); ++i)
            if (Tile* tile = grid->TileAt(i)) tile->SetContent(tileList[i]);
}

} // namespace myrmica
