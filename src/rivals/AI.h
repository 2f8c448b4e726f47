#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "nest/AntRole.h"
#include "rivals/AIRoom.h"
#include "runtime/Weak.h"

namespace rt {
class Random;
}

namespace myrmica {

class Tile;

// One rival colony on the world map: its stores, its ants at home and in total, its
// hostility, its timers and its nest rooms. Fields in save order (`aiNest`, the nest tile, is
// not saved: it is found again from x and y). The record keeps its own rules; everything
// random draws from the game generator it is handed, in a fixed order, so a seed replays.
class AI {
public:
    // Whether an id is taken already (the controller's CheckIFIDExists).
    using IdTaken = std::function<bool(int)>;

    // The starting values, no id and no species: what a saved record is read into.
    AI();
    // A new rival colony; `cIndex` is the number of colonies that exist already (its colour
    // index and the base of its id). `standard` draws one of the four species.
    AI(int cIndex, AntRole aRole, rt::Random& random, const IdTaken& idTaken);
    // A daughter colony of the player's drones.
    AI(bool isDrone, const IdTaken& idTaken);

    // --- Properties with their invariants ---------------------------------------------------
    std::int32_t CHD() const { return chd; }
    // Over the cap while the stock is short of 3 a worker and 1 a soldier, the nest grows a
    // food storage and both caps rise by 100; the store never stays above its cap.
    void SetCHD(std::int32_t v, rt::Random& random);
    std::int32_t Prot() const { return prot; }
    void SetProt(std::int32_t v) { prot = v < protMax ? v : protMax; }
    std::int32_t PerturnCHDCollector() const { return perturnCHD; }
    void SetPerturnCHDCollector(std::int32_t v) { perturnCHD = v; }
    std::int32_t PerturnProtCollector() const { return perturnProt; }
    void SetPerturnProtCollector(std::int32_t v) { perturnProt = v; }
    std::int32_t TotalWorkers() const { return totalWorkers; }
    // Never below 0; over the cap a worker barracks is added and the cap rises by 50.
    void SetTotalWorkers(std::int32_t v, rt::Random& random);
    std::int32_t TotalSoldiers() const { return totalSoldiers; }
    // Never below 0; over the cap a soldier barracks is added and the cap rises by 30.
    void SetTotalSoldiers(std::int32_t v, rt::Random& random);
    std::int32_t Threat() const { return threat; }
    void SetThreat(std::int32_t v) { threat = v < 0 ? 0 : v; }
    std::int32_t AIDifficulty() const { return aiDifficulty; }
    std::int32_t AttackTimer() const { return attackTimer; }
    void SetAttackTimer(std::int32_t v) { attackTimer = v; }
    std::int32_t WarCampaign() const { return warCampaign; }
    std::int32_t EnlsavedTimer() const { return enslavedTimer; }
    void SetEnlsavedTimer(std::int32_t v) { enslavedTimer = v; }
    AntRole AntType() const { return antType; }
    std::int32_t SBalance() const { return sBalance; }
    std::int32_t WBalance() const { return wBalance; }
    std::int32_t WBoffset() const { return wBoffset; }
    std::int32_t SBoffset() const { return sBoffset; }

    // --- Rules ------------------------------------------------------------------------------
    // The yearly balances against the player's ants at home.
    void CalculatePlayerPotential(int playerWorkers, int playerSoldiers);
    // How many workers go out to a tile holding `chdOnTile` (carbohydrate with mode true,
    // protein otherwise); they leave home at once.
    int RequestWorkerForHarvest(int chdOnTile, bool mode, rt::Random& random);
    void HatchAnts(rt::Random& random);
    // The yearly chance of a new room; a large colony builds its drone chamber first.
    void BuildRandomRoom(rt::Random& random);
    // Each turn: whether the colony founds its one daughter now (the caller founds it).
    bool SpawnDroneNest(rt::Random& random);
    bool DoesRoomExist(RoomType rtype) const;

    // A random neighbour of a rival nest cell "column row" on the 14 x 5 grid (shared with the
    // rival nest view); the name itself when it has no neighbour.
    static std::string GetRandomNeighbor(std::string_view cellName, rt::Random& random);

    // --- Saved fields, in save order --------------------------------------------------------
    // Private ones are reached through the properties above; the at-home counts are plain
    // fields that may drift (a fight lowers them for ants killed on a tile).
    std::int32_t id = 0;
    std::string AiName;
    bool isDroneColony = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t chd = 50;
    std::int32_t chdMax = 150;
    std::int32_t protMax = 150;

private:
    std::int32_t prot = 50;
    std::int32_t perturnCHD = 0;
    std::int32_t perturnProt = 0;

public:
    std::int32_t PerTurnCHDIncome = 0;
    std::int32_t PerTurnProtIncome = 0;
    std::int32_t workerAnts = 30;
    std::int32_t workerAntsMax = 30;
    std::int32_t soldierAntsMax = 30;
    std::int32_t soldierAnts = 10;
    std::int32_t totalWorkers = 30;
    std::int32_t totalSoldiers = 10;

private:
    std::int32_t threat = 50;

public:
    std::int32_t colorIndex = -1;

private:
    std::int32_t aiDifficulty = 50;
    std::int32_t attackTimer = 0;
    std::int32_t sBalance = 0;
    std::int32_t wBalance = 0;
    std::int32_t wBoffset = 0;
    std::int32_t sBoffset = 0;

public:
    std::int32_t queenCount = 1;

private:
    AntRole antType = AntRole::Caregiver;

public:
    bool hasCreatedNewNest = false;
    bool droneChamberIsActive = false;

private:
    std::int32_t warCampaign = -1;

public:
    std::int32_t antsReservedForWar = 0;

private:
    std::int32_t enslavedTimer = 0;

public:
    std::vector<AIRoom> roomList;
    // The nest tile on the map; not saved.
    rt::Weak<Tile> aiNest;

    // The save's field list.
    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("AiName", AiName);
        v("isDroneColony", isDroneColony);
        v("x", x);
        v("y", y);
        v("chd", chd);
        v("chdMax", chdMax);
        v("protMax", protMax);
        v("prot", prot);
        v("perturnCHD", perturnCHD);
        v("perturnProt", perturnProt);
        v("PerTurnCHDIncome", PerTurnCHDIncome);
        v("PerTurnProtIncome", PerTurnProtIncome);
        v("workerAnts", workerAnts);
        v("workerAntsMax", workerAntsMax);
        v("soldierAntsMax", soldierAntsMax);
        v("soldierAnts", soldierAnts);
        v("totalWorkers", totalWorkers);
        v("totalSoldiers", totalSoldiers);
        v("threat", threat);
        v("colorIndex", colorIndex);
        v("aiDifficulty", aiDifficulty);
        v("attackTimer", attackTimer);
        v("sBalance", sBalance);
        v("wBalance", wBalance);
        v("wBoffset", wBoffset);
        v("sBoffset", sBoffset);
        v("queenCount", queenCount);
        v("antType", antType);
        v("hasCreatedNewNest", hasCreatedNewNest);
        v("droneChamberIsActive", droneChamberIsActive);
        v("warCampaign", warCampaign);
        v("antsReservedForWar", antsReservedForWar);
        v("enslavedTimer", enslavedTimer);
        v("roomList", roomList);
    }

private:
    void AddNewRoom(RoomType rType, rt::Random& random);
    // Sets the species with its strength and hostility; returns its name.
    std::string SetAntType(AntRole aRole, rt::Random& random);
};

} // namespace myrmica
