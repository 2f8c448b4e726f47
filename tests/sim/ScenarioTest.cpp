// Whole games played through the driver from the scripts in tests/fixtures/scenarios: each
// script gives its orders and says what the rules make of them; this file runs them and
// checks what a script cannot say by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Season.h"
#include "map/TileState.h"
#include "nest/BuildCell.h"
#include "nest/RoomType.h"
#include "runtime/Mathf.h"
#include "support/ScenarioRun.h"

namespace myrmica::sim {
namespace {

using testsupport::ScenarioRun;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A capacity at the factor the nest's health gives.
int Capped(double factor, int raw) { return rt::TruncToInt(factor * raw); }

// Each script holds what it expects where it stands: a line that does not hold is refused with
// what was found beside what was expected. What a script cannot say by itself stays here.
void ExpectHeld(const ScenarioRun& run) {
    EXPECT_EQ(run.played().err, "");
    EXPECT_EQ(run.played().status, 0);
}

// Three years of a colony with seed 5 (colony.txt). Beyond the script: the three years played
// every season of the calendars the log drew, the dead colony's save is deleted, and the same
// script and seed play the same game.
TEST(ScenarioTest, ColonyLivesThreeYearsAndStarves) {
    const ScenarioRun run("colony.txt", 5);
    ExpectHeld(run);
    // Each "Turn: i/n Year: y" line ends season i of the calendar that the log drew for year y.
    std::vector<std::vector<std::string>> calendars;
    std::set<std::string> played;
    for (const std::string& line : run.log()) {
        const auto words = Words(line);
        if (line.starts_with("message: Year length: ")) calendars.emplace_back(words.begin() + 4, words.end());
        if (!line.starts_with("message: Turn: ")) continue;
        const std::string position = words[2]; // "i/n"
        const std::size_t i = std::stoul(position.substr(0, position.find('/')));
        const std::size_t year = std::stoul(words[4]);
        ASSERT_LT(year, calendars.size()) << line;
        ASSERT_LT(i, calendars[year].size()) << line;
        played.insert(calendars[year][i]);
    }
    EXPECT_EQ(played.size(), static_cast<std::size_t>(kSeasonCount));
    const auto files = run.folder().Files();
    EXPECT_EQ(std::count(files.begin(), files.end(), "ant.nest"), 0) << "the dead colony's save is deleted";

    const ScenarioRun again("colony.txt", 5);
    EXPECT_EQ(again.played().out, run.played().out);
    EXPECT_EQ(again.played().err, run.played().err);
}

// Two fights against insects with seed 5 (fight.txt). Beyond the script: a fight fled after a
// given time is the same fight every time.
TEST(ScenarioTest, FightsAgainstInsects) {
    const ScenarioRun run("fight.txt", 5);
    ExpectHeld(run);
    const ScenarioRun again("fight.txt", 5);
    EXPECT_EQ(again.played().out, run.played().out);
}

const TileContent& TileAt(const SaveValues& save, int row, int column) {
    return save.tileList.at(static_cast<std::size_t>(17 * row + column));
}

// A year on the map with seed 5 (map.txt). Beyond the script: in turn 3 the scouts have marked
// exactly one tile, a hidden one.
TEST(ScenarioTest, MapYear) {
    const ScenarioRun run("map.txt", 5);
    ExpectHeld(run);
    ASSERT_GE(run.saves().size(), 2u);
    EXPECT_EQ(TileAt(run.saves()[1], 17, 8).tileState, TileState::Depleted) << "the second dump is turn 3's";
    int scouted = 0;
    for (const TileContent& t : run.saves()[1].tileList)
        if (t.scouted > 0) {
            ++scouted;
            EXPECT_EQ(t.tileState, TileState::Forbidden) << "scouts mark a hidden tile";
        }
    EXPECT_EQ(scouted, 1);
}

// What a room takes when it is started, in the colony's stores.
struct Goods {
    int material = 0, workers = 0, mushrooms = 0, lice = 0, soldiers = 0, carbohydrate = 0, protein = 0;
    bool operator==(const Goods&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Goods& g) {
    return out << "{material " << g.material << ", workers " << g.workers << ", mushrooms " << g.mushrooms << ", lice " << g.lice
               << ", soldiers " << g.soldiers << ", carbohydrate " << g.carbohydrate << ", protein " << g.protein << "}";
}
Goods Spent(const PlayerColony& was, const PlayerColony& now) {
    return {.material = was.constructionMaterial - now.constructionMaterial,
            .workers = was.workerAnts - now.workerAnts,
            .mushrooms = was.mushroom - now.mushroom,
            .lice = was.lice - now.lice,
            .soldiers = was.soldierAnts - now.soldierAnts,
            .carbohydrate = was.foodCarbon - now.foodCarbon,
            .protein = was.foodProtein - now.foodProtein};
}

// The nest's raw capacities.
struct Caps {
    int workers = 0, soldiers = 0, protein = 0, carbohydrate = 0, material = 0;
    bool operator==(const Caps&) const = default;
    Caps& operator+=(const Caps& o) {
        workers += o.workers;
        soldiers += o.soldiers;
        protein += o.protein;
        carbohydrate += o.carbohydrate;
        material += o.material;
        return *this;
    }
};
std::ostream& operator<<(std::ostream& out, const Caps& c) {
    return out << "{workers " << c.workers << ", soldiers " << c.soldiers << ", protein " << c.protein << ", carbohydrate "
               << c.carbohydrate << ", material " << c.material << "}";
}
Caps CapsOf(const PlayerColony& c) { return {c.workerMax, c.soldierMax, c.proteinMax, c.carbonMax, c.constructionMaterialMax}; }

// Each kind the build panel offers: its price, the builders that come back when it is
// finished (of the ten it took) and the capacities it adds.
struct RoomRule {
    RoomType kind;
    Goods cost;
    int buildersBack;
    Caps raise;
};
const RoomRule kRoomRules[] = {
    {RoomType::workerbarracks, {.material = 10, .workers = 10}, 10, {.workers = 50}},
    {RoomType::soldierbarracks, {.material = 10, .workers = 10}, 10, {.soldiers = 30}},
    {RoomType::foodstorage, {.material = 10, .workers = 10}, 10, {.protein = 100, .carbohydrate = 100}},
    {RoomType::materialstorage, {.material = 10, .workers = 10}, 10, {.material = 20}},
    {RoomType::dronebarracks, {.material = 40, .workers = 10}, 10, {}},
    {RoomType::nursery, {.material = 20, .workers = 10, .carbohydrate = 20, .protein = 20}, 10, {}},
    {RoomType::mushroomfarm, {.material = 30, .workers = 10, .mushrooms = 5}, 5, {}},
    {RoomType::licefarm, {.material = 30, .workers = 10, .lice = 5}, 5, {}},
    {RoomType::cemetery, {.material = 10, .workers = 10}, 5, {}},
    {RoomType::maintenance, {.material = 10, .workers = 10}, 5, {}},
    {RoomType::guardpost, {.material = 20, .workers = 10, .soldiers = 5}, 10, {}},
    {RoomType::scouts, {.material = 20, .workers = 10}, 5, {}},
};
const RoomRule& RuleOf(RoomType kind) {
    return *std::find_if(std::begin(kRoomRules), std::end(kRoomRules), [&](const RoomRule& r) { return r.kind == kind; });
}

int Placed(const SaveValues& save, RoomType kind) {
    return static_cast<int>(
        std::count_if(save.MBs.begin(), save.MBs.end(), [&](const BuildCell& c) { return !c.isObstacle && c.roomType == kind; }));
}
int Running(const SaveValues& save) {
    return static_cast<int>(std::count_if(save.roomsWithCounter.begin(), save.roomsWithCounter.end(),
                                          [](const BuildCell& c) { return c.turnsUntilFinished > 0; }));
}
int WorkersOnMap(const SaveValues& save) {
    int n = 0;
    for (const TileContent& t : save.tileList) n += t.workersOnTile;
    return n;
}
bool AntsOnMap(const SaveValues& save) {
    return std::any_of(save.tileList.begin(), save.tileList.end(),
                       [](const TileContent& t) { return t.workersOnTile + t.soldiersOnTile > 0; });
}
// Tiles harvested empty between two dumps.
int Cleared(const SaveValues& was, const SaveValues& now) {
    int n = 0;
    for (std::size_t i = 0; i < was.tileList.size(); ++i)
        n += was.tileList[i].tileState == TileState::Harvesting && now.tileList[i].tileState == TileState::Depleted;
    return n;
}

// The carbohydrate a quiet turn leaves (nobody on the map): the lice farms' work, the queen's
// 1, 0.33 for each worker and 0.35 for each soldier counted down in single precision, then
// 5 for each construction.
int CarbohydrateAfter(const PlayerColony& c, int liceFarms, int constructions) {
    float budget = static_cast<float>(c.foodCarbon + 6 * liceFarms - 1);
    for (int i = 0; i < c.workerAnts; ++i) budget -= 0.33f;
    float left = static_cast<float>(rt::TruncToInt(budget));
    for (int i = 0; i < c.soldierAnts; ++i) left -= 0.35f;
    int carbohydrate = rt::TruncToInt(left);
    for (int i = 0; i < constructions; ++i) carbohydrate = carbohydrate >= 5 ? carbohydrate - 5 : 0;
    return carbohydrate;
}

// The random event of each turn, by year and turn, from the "Saw Event" lines.
std::map<std::pair<int, int>, int> EventsByTurn(const std::vector<std::string>& log) {
    std::map<std::pair<int, int>, int> events;
    std::pair<int, int> at{-1, -1};
    for (const std::string& line : log) {
        const auto words = Words(line);
        if (line.starts_with("message: Turn: ")) at = {std::stoi(words[4]), std::stoi(words[2])};
        if (line.starts_with("message: Saw Event: ")) events[at] = std::stoi(words[3]);
    }
    return events;
}

// One room of every kind, built with seed 30333 in 21 turns. The script dumps the save before
// and after every turn and after every room started or egg laid on its own, so that each pair
// of neighbouring dumps shows one order or one turn; the rules give each pair's difference.
// That is a property of every pair of dumps, which no line of the script can state, so the
// table of rules and the walk over the pairs stay here; the hatch controls are in the script.
TEST(ScenarioTest, NestBuildsEveryKind) {
    const ScenarioRun run("nest.txt", 30333);
    ExpectHeld(run);
    const std::vector<SaveValues>& saves = run.saves();
    ASSERT_GT(saves.size(), 2u);
    EXPECT_EQ(saves.front().playerColony.lice + saves.front().playerColony.mushroom, 0) << "a new colony has neither";
    const auto events = EventsByTurn(run.log());

    std::set<RoomType> started, finished, workSeen;
    std::set<bool> eggsLaidWithNursery;
    for (std::size_t i = 1; i < saves.size(); ++i) {
        const SaveValues& was = saves[i - 1];
        const SaveValues& now = saves[i];
        const PlayerColony& a = was.playerColony;
        const PlayerColony& b = now.playerColony;
        SCOPED_TRACE("dump " + std::to_string(i) + ", year " + std::to_string(a.yearCounter) + " turn " + std::to_string(a.turn));

        if (a.turn == b.turn && a.yearCounter == b.yearCounter) {
            if (now.roomsWithCounter.size() == was.roomsWithCounter.size() + 1) {
                // A room started: its price paid at once, its turns set by the rooms before it.
                const BuildCell& site = now.roomsWithCounter.back();
                SCOPED_TRACE(RoomTypeName(site.roomType));
                EXPECT_EQ(Spent(a, b), RuleOf(site.roomType).cost);
                EXPECT_EQ(site.turnsUntilFinished, was.roomCounter + 2);
                EXPECT_EQ(now.roomCounter, was.roomCounter + 1);
                started.insert(site.roomType);
            } else if (now.eggline.size() == was.eggline.size() + 1) {
                const bool nursery = Placed(was, RoomType::nursery) > 0;
                EXPECT_EQ(a.foodProtein - b.foodProtein, nursery ? 2 : 4);
                EXPECT_EQ(b.score, a.score + 2);
                eggsLaidWithNursery.insert(nursery);
            }
            continue;
        }
        const bool yearEnd = b.yearCounter == a.yearCounter + 1;
        ASSERT_TRUE(yearEnd ? b.turn == 0 && a.turn + 1 == static_cast<int>(a.seasons.size()) : b.turn == a.turn + 1)
            << "the dumps are a turn apart";

        // Constructions count down; those at 1 are placed, with their completion effect.
        ASSERT_EQ(now.roomsWithCounter.size(), was.roomsWithCounter.size());
        Caps caps = CapsOf(a);
        int buildersBack = 0, rooms = 0;
        bool scouts = a.scoutRoom;
        for (std::size_t k = 0; k < was.roomsWithCounter.size(); ++k) {
            const BuildCell& site = was.roomsWithCounter[k];
            EXPECT_EQ(now.roomsWithCounter[k].turnsUntilFinished, std::max(site.turnsUntilFinished - 1, 0));
            if (site.turnsUntilFinished != 1) continue;
            EXPECT_TRUE(std::any_of(now.MBs.begin(), now.MBs.end(),
                                    [&](const BuildCell& c) { return c.name == site.name && c.roomType == site.roomType; }))
                << RoomTypeName(site.roomType) << " is placed on " << site.name;
            caps += RuleOf(site.roomType).raise;
            buildersBack += RuleOf(site.roomType).buildersBack;
            scouts = scouts || site.roomType == RoomType::scouts;
            ++rooms;
            finished.insert(site.roomType);
        }
        EXPECT_EQ(CapsOf(b), caps);
        EXPECT_EQ(b.scoutRoom, scouts);
        // Workers back from the map join those at home (cut to the nest's size at the year's
        // end), then the builders come back.
        int home = a.workerAnts;
        if (yearEnd) home = std::min(home, Capped(a.nestHealthFactor, std::max(0, a.workerMax - a.deadWorkerAnts)));
        EXPECT_EQ(b.workerAnts, home + WorkersOnMap(was) - WorkersOnMap(now) + buildersBack);
        EXPECT_EQ(b.score, a.score + 25 + 25 * rooms + 25 * Cleared(was, now));

        // The placed rooms' work, where this turn's random event leaves the value alone (the
        // events that repair the nest, clear worker corpses, bring protein or carbohydrate).
        const int event = events.at({a.yearCounter, a.turn});
        constexpr int kRepaired = 32, kCorpsesCleared = 2, kProteinFound = 3, kCarbohydrateFound = 5;
        const int cemeteries = Placed(was, RoomType::cemetery), maintenance = Placed(was, RoomType::maintenance);
        const int mushroomFarms = Placed(was, RoomType::mushroomfarm), liceFarms = Placed(was, RoomType::licefarm);
        if (event != kRepaired) {
            EXPECT_EQ(b.nestHealth, std::clamp(a.nestHealth - 1 + maintenance, 0, 100));
            if (maintenance > 0 && a.nestHealth < 100) workSeen.insert(RoomType::maintenance);
        }
        if (yearEnd) continue; // the year's end cuts the stores to their capacities
        EXPECT_EQ(b.deadSoldierAnts, std::max(0, a.deadSoldierAnts - 2 * cemeteries));
        if (event != kCorpsesCleared) {
            EXPECT_EQ(b.deadWorkerAnts, std::max(0, a.deadWorkerAnts - 2 * cemeteries));
        }
        if (cemeteries > 0 && a.deadSoldierAnts >= 2 && a.deadWorkerAnts >= 2) workSeen.insert(RoomType::cemetery);
        if (event != kProteinFound) {
            EXPECT_EQ(b.foodProtein, a.foodProtein + 4 * mushroomFarms - 2 * b.larva) << "the farms feed, the larvae eat";
            if (mushroomFarms > 0) workSeen.insert(RoomType::mushroomfarm);
        }
        if (event != kCarbohydrateFound && !AntsOnMap(was) && !AntsOnMap(now)) {
            EXPECT_EQ(b.foodCarbon, CarbohydrateAfter(a, liceFarms, Running(was)));
            if (liceFarms > 0) workSeen.insert(RoomType::licefarm);
        }
    }

    std::set<RoomType> every;
    for (const RoomRule& rule : kRoomRules) every.insert(rule.kind);
    EXPECT_EQ(started, every);
    EXPECT_EQ(finished, every);
    EXPECT_EQ(workSeen, (std::set<RoomType>{RoomType::cemetery, RoomType::maintenance, RoomType::mushroomfarm, RoomType::licefarm}));
    EXPECT_EQ(eggsLaidWithNursery, (std::set<bool>{false, true}));
}

} // namespace
} // namespace myrmica::sim
