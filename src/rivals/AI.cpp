/*
 * Keeps the books of one rival colony: its rooms on a grid, its stocks and ants with their caps,
 * and its decisions to build, hatch and harvest. A setter whose value passes the cap may add a
 * room and raise that cap, so growth in numbers drives AddNewRoom. HatchAnts weighs the balances
 * that CalculatePlayerPotential last stored, so that should run first. Random choices draw from
 * the caller's generator, and reordering the draws changes the outcome for a given seed.
 */
#include "rivals/AI.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "runtime/Mathf.h"
#include "runtime/Random.h"

namespace myrmica {

namespace {

// Draws that AddNewRoom makes before it gives up without a room, which ends the loop when the
// cells around are taken.
constexpr int kRoomAttempts = 500;
constexpr int kGridColumns = 14;
constexpr int kGridRows = 5;

// The rooms a colony without a drone chamber to build picks from; storage, upkeep and guard
// rooms come up twice as often.
constexpr std::array<RoomType, 10> kRandomRooms = {
    RoomType::cemetery,  RoomType::materialstorage, RoomType::mushroomfarm,    RoomType::licefarm,    RoomType::maintenance,
    RoomType::guardpost, RoomType::nursery,         RoomType::materialstorage, RoomType::maintenance, RoomType::guardpost,
};

struct Species {
    AntRole role;
    const char* name;
    int difficulty;
    int threat;
};

// In the order a `standard` colony draws them.
constexpr std::array<Species, 4> kSpecies = {{
    {AntRole::AIFireAnt, "Fire", 50, 100},
    {AntRole::AIHoney, "Honey Pot", 40, 0},
    {AntRole::AIDriver, "Driver", 60, 150},
    {AntRole::AICarpenter, "Carpenter", 50, 0},
}};

// AddNewRoom compares cells as text, so every name must have this form, with one space and no
// leading zeros, like "7 3".
std::string CellName(int column, int row) { return std::to_string(column) + " " + std::to_string(row); }

// The first two runs of digits of a cell name; a missing one reads as 0.
std::array<int, 2> CellCoordinates(std::string_view name) {
    std::array<int, 2> parts{};
    std::size_t found = 0;
    std::size_t i = 0;
    while (i < name.size() && found < parts.size()) {
        if (name[i] < '0' || name[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
        int value = 0;
        // A run too long for an int keeps 0, as an unreadable piece would.
        std::from_chars(name.data() + i, name.data() + end, value);
        parts[found++] = value;
        i = end;
    }
    return parts;
}

} // namespace

// The other constructors delegate here, so they too start with these three rooms; AddNewRoom needs
// at least one to grow from.
AI::AI() { roomList = {{"7 3", RoomType::queen}, {"7 4", RoomType::foodstorage}, {"6 4", RoomType::soldierbarracks}}; }

AI::AI(int cIndex, AntRole aRole, rt::Random& random, const IdTaken& idTaken) : AI() {
    colorIndex = cIndex;
    // Gives -30 to -5 in steps of 5, and the next line -20 to 15. CalculatePlayerPotential adds
    // them to the player's counts, so colonies judge the same player differently.
    sBoffset = 5 * random.Between(-6, -1);
    wBoffset = 5 * random.Between(-4, 3);
    id = 1000 + cIndex;
    while (idTaken(id)) ++id;
    AiName = SetAntType(aRole, random);
}

AI::AI(bool /*isDrone*/, const IdTaken& idTaken) : AI() {
    colorIndex = 4;
    id = 2000;
    while (idTaken(id)) ++id;
    antType = AntRole::standard;
    aiDifficulty = 50;
    AiName = "Drone";
    threat = 0;
    // Neither count exceeds its cap, so the setters would add no room.
    totalSoldiers = 0;
    totalWorkers = 30;
    soldierAnts = 0;
    workerAnts = 30;
    isDroneColony = true;
}

std::string AI::SetAntType(AntRole aRole, rt::Random& random) {
    std::size_t row = 0; // any other value is a fire ant colony
    // Only `standard` spends a draw here; a named role takes its row from the table.
    if (aRole == AntRole::standard) row = static_cast<std::size_t>(random.Between(0, 3));
    else
        for (std::size_t i = 0; i < kSpecies.size(); ++i)
            if (kSpecies[i].role == aRole) row = i;
    const Species& species = kSpecies[row];
    antType = species.role;
    aiDifficulty = species.difficulty;
    threat = species.threat;
    return species.name;
}

// Above the cap, a stock still short of three per worker plus one per soldier earns a storage
// room; otherwise the surplus is lost. With a cap of 200, 60 workers and 30 soldiers, the need is
// 210: 205 raises the cap to 300 and is kept, while 250 is cut to 200.
void AI::SetCHD(std::int32_t v, rt::Random& random) {
    chd = v;
    if (v <= chdMax) return;
    const long long need = 3LL * totalWorkers + totalSoldiers;
    if (v < need) {
        AddNewRoom(RoomType::foodstorage, random);
        chdMax += 100;
        protMax += 100;
        if (chd > chdMax) chd = chdMax;
    } else {
        chd = chdMax;
    }
}

// One call raises the cap by a single step and cuts the rest: with a cap of 100, a value of 170
// ends as 150.
void AI::SetTotalWorkers(std::int32_t v, rt::Random& random) {
    totalWorkers = v < 0 ? 0 : v;
    if (totalWorkers <= workerAntsMax) return;
    AddNewRoom(RoomType::workerbarracks, random);
    workerAntsMax += 50;
    if (totalWorkers > workerAntsMax) totalWorkers = workerAntsMax;
}

void AI::SetTotalSoldiers(std::int32_t v, rt::Random& random) {
    totalSoldiers = v < 0 ? 0 : v;
    if (totalSoldiers <= soldierAntsMax) return;
    AddNewRoom(RoomType::soldierbarracks, random);
    soldierAntsMax += 30;
    if (totalSoldiers > soldierAntsMax) totalSoldiers = soldierAntsMax;
}

void AI::AddNewRoom(RoomType rType, rt::Random& random) {
    if (roomList.empty()) return; // nothing to grow from
    for (int attempt = 0; attempt < kRoomAttempts; ++attempt) {
        // The newest room is never the one grown from while there are two or more.
        const int index = random.Between(0, static_cast<int>(roomList.size()) - 2);
        std::string cell = GetRandomNeighbor(roomList[static_cast<std::size_t>(index)].name, random);
        const bool taken = std::any_of(roomList.begin(), roomList.end(), [&cell](const AIRoom& r) { return r.name == cell; });
        if (!taken) {
            roomList.emplace_back(std::move(cell), rType);
            return;
        }
    }
}

// The order of the candidates matters, because the last is left out of the draw. From "7 3" they
// are "6 3", "8 3", "7 2" and "7 4", so "7 4" drops out; from "7 4", in the last row, it is "7 3"
// that does.
std::string AI::GetRandomNeighbor(std::string_view cellName, rt::Random& random) {
    const auto [a, b] = CellCoordinates(cellName);
    std::vector<std::string> candidates;
    if (a > 0) candidates.push_back(CellName(a - 1, b));
    if (a <= kGridColumns - 2) candidates.push_back(CellName(a + 1, b));
    if (b > 0) candidates.push_back(CellName(a, b - 1));
    if (b < kGridRows - 1) candidates.push_back(CellName(a, b + 1));
    if (candidates.empty()) return std::string(cellName);
    // The last candidate is never drawn unless it is the only one: rooms spread sideways and up.
    const int pick = random.Between(0, static_cast<int>(candidates.size()) - 2);
    return candidates[static_cast<std::size_t>(pick)];
}

bool AI::DoesRoomExist(RoomType rtype) const {
    return std::any_of(roomList.begin(), roomList.end(), [rtype](const AIRoom& r) { return r.rType == rtype; });
}

void AI::BuildRandomRoom(rt::Random& random) {
    if (random.Between(0, 100) > 33) return;
    // From 120 workers on, a colony without drone barracks builds those next, which sets the flag
    // that SpawnDroneNest waits for.
    if (totalWorkers < 120 || DoesRoomExist(RoomType::dronebarracks)) {
        AddNewRoom(kRandomRooms[static_cast<std::size_t>(random.Between(0, static_cast<int>(kRandomRooms.size()) - 1))], random);
    } else {
        AddNewRoom(RoomType::dronebarracks, random);
        droneChamberIsActive = true;
    }
}

bool AI::SpawnDroneNest(rt::Random& random) {
    if (!droneChamberIsActive || isDroneColony || hasCreatedNewNest) return false;
    if (random.Between(0, 100) > 2) return false;
    // Set before returning, so later calls stop at the first test and one colony founds one nest.
    hasCreatedNewNest = true;
    return true;
}

// Positive when the player's count, shifted by the offset, exceeds the ants at hand: 60 soldiers,
// an offset of -10 and 25 own soldiers give 25.
void AI::CalculatePlayerPotential(int playerWorkers, int playerSoldiers) {
    wBalance = playerWorkers + wBoffset - workerAnts;
    sBalance = playerSoldiers + sBoffset - soldierAnts;
}

int AI::RequestWorkerForHarvest(int chdOnTile, bool mode, rt::Random& random) {
    if (workerAnts <= 0) return 0;
    int sent = 0;
    if (!mode) {
        sent = std::min(chdOnTile, workerAnts / 3);
    } else if (static_cast<long long>(chd) < 3LL * (static_cast<long long>(workerAnts) + soldierAnts)) {
        // The stock is below three for each ant at hand, so as many go as the tile has use for.
        sent = std::min(workerAnts, chdOnTile);
    } else if (workerAnts > 10) {
        const int tens = workerAnts / 10;
        // Sends whole tens and holds some back: 47 workers give 10, 20 or 30. With 11 to 19 there
        // is one ten, and the range 1 to 0 would be empty.
        sent = 10 * (tens == 1 ? 1 : random.Between(1, tens - 1));
    } else {
        sent = workerAnts;
    }
    // Those sent leave `workerAnts` but still count in `totalWorkers`.
    workerAnts -= sent;
    return sent;
}

void AI::HatchAnts(rt::Random& random) {
    const long long w = totalWorkers, s = totalSoldiers;
    // An ant costs 6 `prot`, and the threshold ensures that the batch can be paid: ten soldiers
    // cost 60. For workers, a `prot` of 61 gives an upper bound of 55 / 6 - 1 = 8, so the range
    // from 5 is not empty.
    if (prot <= 60 || chd <= w + s || attackTimer != 0) return;
    bool workers = false;
    bool soldiers = false;
    if (w < 60 || s < 30) {
        // A small colony steers towards two workers per soldier and hatches soldiers at exactly
        // that ratio. A larger one also needs a fitting balance, and at exactly two to one it
        // hatches nothing.
        workers = w < 2 * s;
        soldiers = !workers;
    } else if (w < 2 * s && wBalance > -20) {
        workers = true;
    } else if (w > 2 * s && sBalance > 20) {
        soldiers = true;
    }
    int n = 0;
    if (workers) {
        n = random.Between(5, (prot - 6) / 6 - 1);
        SetTotalWorkers(rt::SaturatingAdd(totalWorkers, n), random);
        workerAnts = rt::SaturatingAdd(workerAnts, n);
    } else if (soldiers) {
        n = random.Between(5, 10);
        SetTotalSoldiers(rt::SaturatingAdd(totalSoldiers, n), random);
        soldierAnts = rt::SaturatingAdd(soldierAnts, n);
    } else {
        return;
    }
    prot = std::min(protMax, prot - 6 * n);
}

} // namespace myrmica
