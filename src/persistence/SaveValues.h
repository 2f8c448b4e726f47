#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Egg.h"
#include "core/EventPanelData.h"
#include "core/PlayerColony.h"
#include "core/Stats.h"
#include "map/TileContent.h"
#include "nest/BuildCell.h"
#include "runtime/serial/JsonValue.h"

namespace rt {
class Scene;
}

namespace myrmica {

// The saved game's top-level record, keys in file order. The colony's numbers also appear as
// flat top-level copies that older readers expect; they always hold the constructor values,
// the real ones are inside playerColony.
//
// The rival colonies' records belong to the rivals, above the save: activeAI keeps them as the
// JSON array the rival controller writes and reads (SavedRivals).
struct SaveValues {
    std::string version;
    std::vector<TileContent> tileList;
    PlayerColony playerColony;
    std::int32_t roomCounter = 0;
    // The constructions ever started, and the placed rooms and obstacles.
    std::vector<BuildCell> roomsWithCounter;
    std::vector<BuildCell> MBs;
    std::vector<Egg> eggline;
    std::int32_t larva = 0, eggs = 0, workerAnts = 20, soldierAnts = 0, workerMax = 30, soldierMax = 0;
    std::int32_t foodProtein = 0, foodCarbon = 100, proteinMax = 150, carbonMax = 150;
    std::int32_t constructionMaterial = 10, constructionMaterialMax = 20;
    std::int32_t deadWorkerAnts = 0, deadSoldierAnts = 0, deadAnts = 0, lice = 0, mushroom = 0;
    std::int32_t nestHealth = 100, turn = 0, yearCounter = 0;
    bool isItWinter = false, dronesLeaving = false;
    std::int32_t drones = 0, droneStages = 0, score = 0;
    bool NM_repair = false, NM_remove = false, NM_expand = false;
    std::int32_t totaldead = 0, soldierStrength = 0, carbonLastTurn = 0;
    bool gameWon = false;
    bool scoutRoom = false;
    EventPanelData eventData;
    std::int32_t getAntsCounter = 0, getCHDCounter = 0, getProtCounter = 0, getMatCounter = 0;
    Stats stats;
    // The rival colonies, each with its rooms; an empty array in a game without them.
    rt::serial::JsonValue activeAI;

    // Fills the record from the running game.
    void Save(rt::Scene& scene);
    // Puts a loaded record in place in the running game; the game start then rebuilds the
    // map, the nest and the display from it.
    void ApplyValues(rt::Scene& scene) const;

    template <class V>
    void VisitFields(V& v) {
        v("version", version);
        v("tileList", tileList);
        v("playerColony", playerColony);
        v("roomCounter", roomCounter);
        v("roomsWithCounter", roomsWithCounter);
        v("MBs", MBs);
        v("eggline", eggline);
        v("larva", larva);
        v("eggs", eggs);
        v("workerAnts", workerAnts);
        v("soldierAnts", soldierAnts);
        v("workerMax", workerMax);
        v("soldierMax", soldierMax);
        v("foodProtein", foodProtein);
        v("foodCarbon", foodCarbon);
        v("proteinMax", proteinMax);
        v("carbonMax", carbonMax);
        v("constructionMaterial", constructionMaterial);
        v("constructionMaterialMax", constructionMaterialMax);
        v("deadWorkerAnts", deadWorkerAnts);
        v("deadSoldierAnts", deadSoldierAnts);
        v("deadAnts", deadAnts);
        v("lice", lice);
        v("mushroom", mushroom);
        v("nestHealth", nestHealth);
        v("turn", turn);
        v("yearCounter", yearCounter);
        v("isItWinter", isItWinter);
        v("dronesLeaving", dronesLeaving);
        v("drones", drones);
        v("droneStages", droneStages);
        v("score", score);
        v("NM_repair", NM_repair);
        v("NM_remove", NM_remove);
        v("NM_expand", NM_expand);
        v("totaldead", totaldead);
        v("soldierStrength", soldierStrength);
        v("carbonLastTurn", carbonLastTurn);
        v("gameWon", gameWon);
        v("scoutRoom", scoutRoom);
        v("eventData", eventData);
        v("getAntsCounter", getAntsCounter);
        v("getCHDCounter", getCHDCounter);
        v("getProtCounter", getProtCounter);
        v("getMatCounter", getMatCounter);
        v("stats", stats);
        v("activeAI", activeAI);
    }
};

} // namespace myrmica
