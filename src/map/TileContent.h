#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "map/TileState.h"
#include "map/WinterState.h"

namespace rt {
class Random;
}

namespace myrmica {

// Everything a map tile holds and everything about it that is saved: its content, the ants on
// it, its state, its winter state and its outpost settings. The field order is the save
// file's key order.
struct TileContent {
    std::int32_t chd = 0;
    std::int32_t material = 0;
    std::string tileContentName;
    std::string tileText;
    std::string contentFallback;
    std::int32_t proteine = 0;
    std::int32_t tileEnemyDifficulty = 1;
    std::int32_t tileEnemyCount = 1;
    bool tileHasEnemy = false;
    bool tileHasLice = false;
    bool tileHasMushroom = false;
    bool tileHasAIAnts = false;
    bool aiHarvest = false;
    bool liberated = false;
    bool isDone = false;
    bool isEmpty = false;
    std::int32_t chanceOfWinning = 0;
    std::int32_t randomFactor = -1;
    std::int32_t workersOnTile = 0;
    std::int32_t soldiersOnTile = 0;
    std::int32_t aiID = 0;
    std::int32_t aiWorkersOnTile = 0;
    std::int32_t aiSoldiersOnTile = 0;
    std::int32_t aiFightTimer = 1;
    std::int32_t aiColor = -1;
    std::int32_t biomeNr = -1;
    TileState tileState = TileState::Forbidden;
    std::int32_t outpostConstructionTimer = -1;
    bool protectedByOutpost = false;
    bool outpostWasUpgraded = false;
    std::int32_t op_chdHarvestLvl = 3;
    std::int32_t op_protHarvestLvl = 3;
    std::int32_t op_matHarvestLvl = 3;
    std::int32_t op_Protlvl = 1;
    std::int32_t op_CHDlvl = 1;
    std::int32_t op_Matlvl = 1;
    std::int32_t op_NhMalus = -1;
    bool harvesting = false;
    std::int32_t op_scouting = 1;
    std::int32_t op_maxStorage = 100;
    std::int32_t scouted = 0;
    WinterState winterstate = WinterState::None;
    // Chances in percent: 0 carbohydrate, 1 protein, 2 material, 3 lice, 4 mushrooms, 5 insects.
    std::array<std::int32_t, 6> expectedContent{};

    TileContent() = default;
    // A fresh record whose content is drawn for the biome (or landscape object) of that name.
    // The year counter raises the carbohydrate of later years; `random` is the game generator.
    TileContent(std::string_view biomeName, int arg_biomeNr, TileState tile_State, rt::Random& random, int yearCounter);

    // 1 in the first ten years, then one more for every five years, at most 10.
    static int YearYieldModifier(int yearCounter);

    bool operator==(const TileContent&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("chd", chd);
        v("material", material);
        v("tileContentName", tileContentName);
        v("tileText", tileText);
        v("contentFallback", contentFallback);
        v("proteine", proteine);
        v("tileEnemyDifficulty", tileEnemyDifficulty);
        v("tileEnemyCount", tileEnemyCount);
        v("tileHasEnemy", tileHasEnemy);
        v("tileHasLice", tileHasLice);
        v("tileHasMushroom", tileHasMushroom);
        v("tileHasAIAnts", tileHasAIAnts);
        v("aiHarvest", aiHarvest);
        v("liberated", liberated);
        v("isDone", isDone);
        v("isEmpty", isEmpty);
        v("chanceOfWinning", chanceOfWinning);
        v("randomFactor", randomFactor);
        v("workersOnTile", workersOnTile);
        v("soldiersOnTile", soldiersOnTile);
        v("aiID", aiID);
        v("aiWorkersOnTile", aiWorkersOnTile);
        v("aiSoldiersOnTile", aiSoldiersOnTile);
        v("aiFightTimer", aiFightTimer);
        v("aiColor", aiColor);
        v("biomeNr", biomeNr);
        v("tileState", tileState);
        v("outpostConstructionTimer", outpostConstructionTimer);
        v("protectedByOutpost", protectedByOutpost);
        v("outpostWasUpgraded", outpostWasUpgraded);
        v("op_chdHarvestLvl", op_chdHarvestLvl);
        v("op_protHarvestLvl", op_protHarvestLvl);
        v("op_matHarvestLvl", op_matHarvestLvl);
        v("op_Protlvl", op_Protlvl);
        v("op_CHDlvl", op_CHDlvl);
        v("op_Matlvl", op_Matlvl);
        v("op_NhMalus", op_NhMalus);
        v("harvesting", harvesting);
        v("op_scouting", op_scouting);
        v("op_maxStorage", op_maxStorage);
        v("scouted", scouted);
        v("winterstate", winterstate);
        v("expectedContent", expectedContent);
    }

private:
    void CreateEventFromTileType(std::string_view biomeName, rt::Random& random, int yearCounter);
};

} // namespace myrmica
