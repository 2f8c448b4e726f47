#pragma once
#include <cstdint>
#include <vector>

#include "core/Season.h"

namespace myrmica {

// Every number of the player's colony. Stored whole in the save file: VisitFields lists the
// stored fields in declaration order, which is also the order of their keys in the file.
// Change it only through PlayerColonyController, which keeps the derived values and tells the
// interface.
struct PlayerColony {
    std::int32_t larva = 0;
    std::int32_t eggs = 0;
    std::int32_t workerAnts = 20;
    std::int32_t soldierAnts = 0;
    std::int32_t workerMax = 30;
    std::int32_t soldierMax = 0;
    std::int32_t foodProtein = 20;
    std::int32_t foodCarbon = 100;
    std::int32_t proteinMax = 150;
    std::int32_t carbonMax = 150;
    std::int32_t constructionMaterial = 10;
    std::int32_t constructionMaterialMax = 20;
    std::int32_t deadWorkerAnts = 0;
    std::int32_t deadSoldierAnts = 0;
    std::int32_t deadAnts = 0;
    std::int32_t lice = 0;
    std::int32_t mushroom = 0;
    std::int32_t nestHealth = 100;
    std::int32_t totaldead = 0;
    std::int32_t soldierStrength = 50;
    std::int32_t carbonLastTurn = 0;
    std::int32_t turn = 0;
    std::int32_t yearCounter = 0;
    // Kept for old saves; nothing in the game reads them.
    std::int32_t getAntsCounter = 12;
    std::int32_t getCHDCounter = 12;
    std::int32_t getProtCounter = 12;
    std::int32_t getMatCounter = 12;
    // Kept for old saves; winter is always read from the calendar.
    bool isItWinter = false;
    double nestHealthFactor = 1.0;
    bool dronesLeaving = false;
    std::int32_t droneStages = 0;
    bool NM_repair = false;
    bool NM_remove = false;
    bool NM_expand = false;
    bool NM_hibernate = false;
    std::int32_t score = 0;
    bool scoutRoom = false;
    std::int32_t drones = 0;
    std::int32_t aiStartCount = 0;
    // This year's calendar, one season per turn. Until the first year is drawn it is the
    // twelve seasons in order, one turn each.
    std::vector<Season> seasons = DefaultCalendar();

    static std::vector<Season> DefaultCalendar();

    template <class V>
    void VisitFields(V& v) {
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
        v("totaldead", totaldead);
        v("soldierStrength", soldierStrength);
        v("carbonLastTurn", carbonLastTurn);
        v("turn", turn);
        v("yearCounter", yearCounter);
        v("getAntsCounter", getAntsCounter);
        v("getCHDCounter", getCHDCounter);
        v("getProtCounter", getProtCounter);
        v("getMatCounter", getMatCounter);
        v("isItWinter", isItWinter);
        v("nestHealthFactor", nestHealthFactor);
        v("dronesLeaving", dronesLeaving);
        v("droneStages", droneStages);
        v("NM_repair", NM_repair);
        v("NM_remove", NM_remove);
        v("NM_expand", NM_expand);
        v("NM_hibernate", NM_hibernate);
        v("score", score);
        v("scoutRoom", scoutRoom);
        v("drones", drones);
        v("aiStartCount", aiStartCount);
        v("seasons", seasons);
    }

    bool operator==(const PlayerColony&) const = default;
};

} // namespace myrmica
