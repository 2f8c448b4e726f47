// The rival colony record's own rules: its creation, its setters' caps and room growth, its
// requests for foragers, hatching and room building.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rivals/AI.h"
#include "runtime/Random.h"

namespace myrmica {
namespace {

// Exercises the rival colony record alone, with no map or controller around it. The record takes
// its randomness from a generator passed in, so tests run many seeds, collect the results in a set
// and compare it with exactly the values a rule allows: a missing value fails as surely as an
// extra one. Setters do more than store, since going over a cap can add a room and raise the cap.
// Tests of another rule therefore write the fields directly or lift the caps first. The callback
// below tells the constructor which ids are in use; answering false lets it keep its first choice.
const AI::IdTaken kNoneTaken = [](int) { return false; };

// Keeps the order of roomList, in which new rooms are added at the end, so tests can read the
// latest room from the back.
std::vector<std::string> RoomNames(const AI& colony) {
    std::vector<std::string> names;
    for (const AIRoom& room : colony.roomList) names.push_back(room.name);
    return names;
}

// The id is 1000 plus the index, then the next higher one until a free id is found: with 1002 and
// 1003 taken, index 2 gets 1004. Both offsets come in steps of five, -30 to -5 for soldiers and
// -20 to 15 for workers.
TEST(AIRecord, ANewColonyTakesItsIndexAsColourAndIdBaseAndDrawsItsOffsets) {
    std::set<int> soldierOffsets, workerOffsets;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rt::Random random(seed);
        const AI colony(2, AntRole::AIHoney, random, kNoneTaken);
        EXPECT_EQ(colony.id, 1002);
        EXPECT_EQ(colony.colorIndex, 2);
        soldierOffsets.insert(colony.SBoffset());
        workerOffsets.insert(colony.WBoffset());
    }
    EXPECT_EQ(soldierOffsets, (std::set<int>{-30, -25, -20, -15, -10, -5}));
    EXPECT_EQ(workerOffsets, (std::set<int>{-20, -15, -10, -5, 0, 5, 10, 15}));

    rt::Random random(3);
    const AI taken(2, AntRole::AIHoney, random, [](int id) { return id == 1002 || id == 1003; });
    EXPECT_EQ(taken.id, 1004);
    EXPECT_EQ(RoomNames(taken), (std::vector<std::string>{"7 3", "7 4", "6 4"}));
    EXPECT_EQ(taken.roomList[0].rType, RoomType::queen);
    EXPECT_EQ(taken.chd, 50);
    EXPECT_EQ(taken.TotalWorkers(), 30);
    EXPECT_EQ(taken.TotalSoldiers(), 10);
}

// The role passed in and the species that results are kept apart because they can differ.
struct SpeciesCase {
    AntRole asked;
    AntRole species;
    const char* name;
    int difficulty;
    int threat;
};

class AISpecies : public ::testing::TestWithParam<SpeciesCase> {};

TEST_P(AISpecies, TheRoleFixesNameStrengthAndHostility) {
    const SpeciesCase& c = GetParam();
    rt::Random random(1);
    const AI colony(0, c.asked, random, kNoneTaken);
    EXPECT_EQ(colony.AntType(), c.species);
    EXPECT_EQ(colony.AiName, c.name);
    EXPECT_EQ(colony.AIDifficulty(), c.difficulty);
    EXPECT_EQ(colony.Threat(), c.threat);
}

// The last row asks for a role that is no rival species and gets the Fire colony with all its
// values, the fallback for such a role.
INSTANTIATE_TEST_SUITE_P(Roles, AISpecies,
                         ::testing::Values(SpeciesCase{AntRole::AIFireAnt, AntRole::AIFireAnt, "Fire", 50, 100},
                                           SpeciesCase{AntRole::AIHoney, AntRole::AIHoney, "Honey Pot", 40, 0},
                                           SpeciesCase{AntRole::AIDriver, AntRole::AIDriver, "Driver", 60, 150},
                                           SpeciesCase{AntRole::AICarpenter, AntRole::AICarpenter, "Carpenter", 50, 0},
                                           SpeciesCase{AntRole::Worker, AntRole::AIFireAnt, "Fire", 50, 100}));

TEST(AIRecord, AStandardColonyDrawsEachOfTheFourSpecies) {
    std::set<std::string> names;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        rt::Random random(seed);
        names.insert(AI(0, AntRole::standard, random, kNoneTaken).AiName);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Fire", "Honey Pot", "Driver", "Carpenter"}));
}

// Daughters count their ids from 2000, here moved on to 2001 because 2000 is taken.
TEST(AIRecord, TheDronesDaughterIsAPeacefulColonyWithoutSoldiersThatNeverFoundsOne) {
    AI colony(true, [](int id) { return id == 2000; });
    EXPECT_EQ(colony.id, 2001);
    EXPECT_EQ(colony.colorIndex, 4);
    EXPECT_EQ(colony.AiName, "Drone");
    EXPECT_EQ(colony.AntType(), AntRole::standard);
    EXPECT_EQ(colony.Threat(), 0);
    EXPECT_EQ(colony.TotalSoldiers(), 0);
    EXPECT_EQ(colony.soldierAnts, 0);
    EXPECT_TRUE(colony.isDroneColony);
    EXPECT_EQ(colony.WBoffset(), 0);
    // With the chamber switched on, a missing chamber cannot be the reason for the refusals below;
    // being a drone colony must be enough.
    colony.droneChamberIsActive = true;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        rt::Random random(seed);
        EXPECT_FALSE(colony.SpawnDroneNest(random));
    }
}

struct CarbohydrateCase {
    int workers;
    int soldiers;
    // The value handed to SetCHD; the next three fields are what must be found afterwards: the
    // stock, the shared cap and the number of rooms, which starts at 3.
    int set;
    int chd;
    int cap;
    std::size_t rooms;
};

class AICarbohydrate : public ::testing::TestWithParam<CarbohydrateCase> {};

// Over the cap the nest grows a store only while the stock is short of what the ants need.
TEST_P(AICarbohydrate, OverTheCapAStoreIsAddedOnlyWhenTheAntsNeedMore) {
    const CarbohydrateCase& c = GetParam();
    rt::Random random(1);
    AI colony;
    // Written to the fields and not through the setters, which could add a barracks and upset the
    // room count this test checks.
    colony.totalWorkers = c.workers;
    colony.totalSoldiers = c.soldiers;
    colony.SetCHD(c.set, random);
    EXPECT_EQ(colony.CHD(), c.chd);
    EXPECT_EQ(colony.chdMax, c.cap);
    // One food store raises both caps together, so the protein cap is checked although only
    // carbohydrate was set.
    EXPECT_EQ(colony.protMax, c.cap);
    ASSERT_EQ(colony.roomList.size(), c.rooms);
    if (c.rooms > 3) {
        EXPECT_EQ(colony.roomList.back().rType, RoomType::foodstorage);
    }
}

// The new value is compared first with the cap and then with the need. Setting 200 over a cap of
// 150 with a need of 220 adds a store: the cap becomes 250 and 200 fits. Setting 400 with the same
// need adds nothing and is cut to 150. Values under the cap are stored as they are, even -4, so
// unlike the ant counts this stock has no floor at zero.
INSTANTIATE_TEST_SUITE_P(Stocks, AICarbohydrate,
                         ::testing::Values(CarbohydrateCase{30, 10, 200, 150, 150, 3}, // needs 100
                                           CarbohydrateCase{70, 10, 200, 200, 250, 4}, // needs 220
                                           CarbohydrateCase{70, 10, 400, 150, 150, 3}, // more than they need: cut
                                           CarbohydrateCase{30, 10, -4, -4, 150, 3})); // below the cap: as set

TEST(AIRecord, CountsOverTheirCapGrowABarracksAndNeverGoBelowZero) {
    rt::Random random(1);
    AI colony;
    // One call adds one barracks at most, and the count is then cut to the new cap: 100 workers
    // become 80, with a fourth room. The 45 soldiers below also need a barracks but fit under the
    // new cap of 60 and are kept in full.
    colony.SetTotalWorkers(100, random);
    EXPECT_EQ(colony.TotalWorkers(), 80);
    EXPECT_EQ(colony.workerAntsMax, 80);
    ASSERT_EQ(colony.roomList.size(), 4u);
    EXPECT_EQ(colony.roomList.back().rType, RoomType::workerbarracks);
    colony.SetTotalSoldiers(45, random);
    EXPECT_EQ(colony.TotalSoldiers(), 45);
    EXPECT_EQ(colony.soldierAntsMax, 60);
    EXPECT_EQ(colony.roomList.back().rType, RoomType::soldierbarracks);
    colony.SetTotalWorkers(-3, random);
    colony.SetTotalSoldiers(-3, random);
    colony.SetThreat(-5);
    EXPECT_EQ(colony.TotalWorkers(), 0);
    EXPECT_EQ(colony.TotalSoldiers(), 0);
    EXPECT_EQ(colony.Threat(), 0);
    colony.SetProt(900);
    EXPECT_EQ(colony.Prot(), colony.protMax);
}

TEST(AIRecord, NewRoomsGrowBesideOlderRoomsOnFreeCells) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        rt::Random random(seed);
        AI colony;
        // One more than the current cap is the smallest count that asks for another barracks, so
        // the nest is made to grow 25 times and runs into its edges and its own rooms. The grid
        // has 14 columns of 5 rows, 70 cells, so there is space for all of them.
        for (int i = 0; i < 25; ++i) colony.SetTotalWorkers(colony.workerAntsMax + 1, random);
        const std::vector<std::string> names = RoomNames(colony);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "one room a cell";
        for (const std::string& name : names) {
            // Room names put the column first, the other way round from the names of map tiles.
            const int column = std::stoi(name.substr(0, name.find(' ')));
            const int row = std::stoi(name.substr(name.find(' ') + 1));
            EXPECT_TRUE(column >= 0 && column <= 13 && row >= 0 && row <= 4) << name;
        }
    }
}

struct NeighbourCase {
    const char* cell;
    std::set<std::string> drawn;
};

class AINeighbour : public ::testing::TestWithParam<NeighbourCase> {};

// All candidates but the last in the order left, right, up, down can be drawn.
TEST_P(AINeighbour, TheLastCandidateIsNeverDrawn) {
    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        rt::Random random(seed);
        drawn.insert(AI::GetRandomNeighbor(GetParam().cell, random));
    }
    EXPECT_EQ(drawn, GetParam().drawn);
}

// For "7 3" the candidates are 6 3, 8 3, 7 2 and 7 4, so 7 4 is never drawn. Cells beyond the edge
// are left out before that rule applies: "0 0" has only 1 0 and 0 1, which leaves 1 0 as the sole
// result. The last row shows that the two numbers are picked out of surrounding text.
INSTANTIATE_TEST_SUITE_P(Cells, AINeighbour,
                         ::testing::Values(NeighbourCase{"7 3", {"6 3", "8 3", "7 2"}}, NeighbourCase{"0 0", {"1 0"}},
                                           NeighbourCase{"13 4", {"12 4"}}, NeighbourCase{"0 4", {"1 4"}},
                                           NeighbourCase{"room 5, 2", {"4 2", "6 2", "5 1"}}));

struct RequestCase {
    int atHome;
    int chd;
    bool carbohydrate;
    int onTile;
    // Every number of workers that may be sent over all the seeds, not just one accepted answer.
    std::set<int> sent;
};

class AIRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(AIRequest, WorkersSentLeaveHome) {
    const RequestCase& c = GetParam();
    std::set<int> sent;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        rt::Random random(seed);
        AI colony;
        colony.workerAnts = c.atHome;
        colony.soldierAnts = 0;
        colony.chd = c.chd;
        const int n = colony.RequestWorkerForHarvest(c.onTile, c.carbohydrate, random);
        // Whatever number is returned must have left the workers at home, or ants would be in two
        // places at once.
        EXPECT_EQ(colony.workerAnts, c.atHome - n);
        sent.insert(n);
    }
    EXPECT_EQ(sent, c.sent);
}

// A colony with plenty sends whole tens, and the rows fit a draw from one to one less than the
// full tens at home: 25 gives 10, 45 gives 10, 20 or 30. A hungry one sends as many as a
// carbohydrate tile holds, but only a third of those at home to other food, rounded down, so 2
// ants give 0.
INSTANTIATE_TEST_SUITE_P(Requests, AIRequest,
                         ::testing::Values(RequestCase{25, 500, true, 80, {10}},         // not hungry: c can only be 1
                                           RequestCase{45, 500, true, 80, {10, 20, 30}}, // 10 x (1 to 3)
                                           RequestCase{8, 500, true, 80, {8}},           // ten or fewer: all
                                           RequestCase{45, 50, true, 30, {30}},          // hungry: all the tile holds
                                           RequestCase{2, 50, false, 40, {0}},           // a third of 2
                                           RequestCase{30, 50, false, 40, {10}}, RequestCase{0, 50, true, 40, {0}}));

struct HatchCase {
    int prot;
    int chd;
    int workers;
    int soldiers;
    // Tells which kind must hatch; it is not read in rows where nothing hatches.
    bool hatchesSoldiers;
    bool hatches;
};

class AIHatch : public ::testing::TestWithParam<HatchCase> {};

TEST_P(AIHatch, SixProteinAnAnt) {
    const HatchCase& c = GetParam();
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        rt::Random random(seed);
        AI colony;
        // The caps must be lifted before SetProt, which cuts to the cap: 200 protein would
        // otherwise be stored as less. High ant caps also keep the hatched ants from being cut or
        // from adding a barracks.
        colony.chdMax = colony.protMax = 1000;
        colony.workerAntsMax = colony.soldierAntsMax = 1000;
        colony.SetProt(c.prot);
        colony.chd = c.chd;
        colony.totalWorkers = colony.workerAnts = c.workers;
        colony.totalSoldiers = colony.soldierAnts = c.soldiers;
        colony.HatchAnts(random);
        const int workers = colony.TotalWorkers() - c.workers, soldiers = colony.TotalSoldiers() - c.soldiers;
        if (!c.hatches) {
            EXPECT_EQ(workers + soldiers, 0);
            EXPECT_EQ(colony.Prot(), c.prot);
            continue;
        }
        const int n = c.hatchesSoldiers ? soldiers : workers;
        EXPECT_EQ(c.hatchesSoldiers ? workers : soldiers, 0);
        EXPECT_GE(n, 5);
        // For workers the limit follows the protein: 200 gives (200 - 6) / 6 - 1 = 31. Soldiers
        // stop at 10 however much there is. A batch of 5 from 61 protein leaves 31.
        EXPECT_LE(n, c.hatchesSoldiers ? 10 : (c.prot - 6) / 6 - 1);
        EXPECT_EQ(colony.Prot(), c.prot - 6 * n);
        // New ants start at home, so the count at home must rise by the same number as the total.
        EXPECT_EQ(c.hatchesSoldiers ? colony.soldierAnts : colony.workerAnts, (c.hatchesSoldiers ? c.soldiers : c.workers) + n);
    }
}

// The rows sit on the edges of the conditions. Protein must be above 60, and 40 carbohydrate is
// not above 30 + 10 ants. With 30 workers, 10 soldiers give 30 >= 20 and so soldiers, while 20
// soldiers give 30 < 40 and so workers.
INSTANTIATE_TEST_SUITE_P(Stores, AIHatch,
                         ::testing::Values(HatchCase{60, 50, 30, 10, false, false},      // protein 60 is not enough
                                           HatchCase{61, 50, 30, 10, true, true},        // W >= 2S: soldiers
                                           HatchCase{61, 40, 30, 10, true, false},       // chd must exceed W + S
                                           HatchCase{200, 500, 30, 20, false, true},     // W < 2S: workers
                                           HatchCase{200, 500, 100, 40, false, false})); // large, balances at 0

// Protein 100 is above the amount that stops hatching, so the running attack timer has to be what
// prevents it.
TEST(AIRecord, AnAttackedColonyHatchesNothing) {
    rt::Random random(1);
    AI colony;
    colony.SetProt(100);
    colony.SetAttackTimer(2);
    colony.HatchAnts(random);
    EXPECT_EQ(colony.TotalSoldiers(), 10);
    EXPECT_EQ(colony.Prot(), 100);
}

TEST(AIRecord, ABigColonyBuildsItsDroneChamberFirstThenFoundsOneDaughter) {
    int built = 0, chambers = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rt::Random random(seed);
        AI colony;
        colony.totalWorkers = 150;
        colony.BuildRandomRoom(random);
        // Three rooms are the starting nest, so this seed built nothing and does not count.
        if (colony.roomList.size() == 3) continue;
        ++built;
        if (colony.droneChamberIsActive) {
            ++chambers;
            EXPECT_EQ(colony.roomList.back().rType, RoomType::dronebarracks);
        }
    }
    EXPECT_EQ(built, chambers) << "a colony of 150 builds the chamber first";
    // The bounds are wide on purpose: 200 draws at 34 in 101 give about 67 builds.
    EXPECT_GT(built, 40);
    EXPECT_LT(built, 100) << "a build chance of 34 in 101";

    AI colony;
    colony.droneChamberIsActive = true;
    int founded = 0;
    // Stops at the first success, because the colony remembers having founded a daughter. The 300
    // further tries then run with the chamber still active, which shows that this memory alone
    // refuses them.
    for (std::uint64_t seed = 1; seed <= 400 && founded == 0; ++seed) {
        rt::Random random(seed);
        founded += colony.SpawnDroneNest(random) ? 1 : 0;
    }
    ASSERT_EQ(founded, 1);
    EXPECT_TRUE(colony.hasCreatedNewNest);
    rt::Random random(1);
    for (int i = 0; i < 300; ++i) EXPECT_FALSE(colony.SpawnDroneNest(random)) << "one daughter at most";
}

} // namespace
} // namespace myrmica
