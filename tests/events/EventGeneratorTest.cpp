/*
 * Checks the text and the consequences of the event that closes a turn. GenerateEvent takes the
 * scene, the stage of a drone swarm and the rivals' news; a stage of -1 leads to a random outcome,
 * while the swarm stages replace that outcome with a report. The tests force the random draws, run
 * one event and compare the returned term keys, the colony's values and the logged outcome number.
 * Outcomes that change the colony are tabled in OutcomeCase, those with words alone in a list of
 * their own, and swarm reports in SwarmCase.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "events/EventGenerator.h"

namespace myrmica::testing {
namespace {

// The colony values an event can change.
struct Watched {
    int carbon, protein, material, workers, deadWorkers, nestHealth;
    // Memberwise equality lets a single expectation cover the six values, including those an event
    // must leave alone.
    bool operator==(const Watched&) const = default;
};

// Names the values in a failure message, where GoogleTest would otherwise print the bytes of the
// struct.
void PrintTo(const Watched& v, std::ostream* os) {
    *os << "{carbon " << v.carbon << ", protein " << v.protein << ", material " << v.material << ", workers " << v.workers
        << ", dead workers " << v.deadWorkers << ", health " << v.nestHealth << "}";
}

// The values are listed in the order of the members, since aggregate initialization matches them
// by position and would accept two swapped ints.
Watched Watch(const PlayerColonyController& c) {
    return {c.FoodCarbon(), c.FoodProtein(), c.ConstructionMaterial(), c.WorkerAnts(), c.DeadWorkerAnts(), c.NestHealth()};
}

// The expected texts are term keys, so the tests check which term is chosen and not its wording in
// a language.
std::string Main(const std::string& name) { return "EventMainEvent/" + name; }
std::string Drones(const std::string& name) { return "EventPanelDrones/" + name; }

// One row describes a random outcome from its forced draws to its effect. The effect is written as
// a change to the values before the event, so a row names just what differs.
struct OutcomeCase {
    const char* name;
    std::vector<CoreWorld::Draw> draws; // the event's draw from 1 to 33 first, then its own
    std::function<void(PlayerColony&)> setup;
    bool guardPost;
    std::string text;
    std::function<void(Watched&)> change; // what the event does to the watched values
    int outcome;                          // as logged ("Saw Event: ")
};

// Shows the row's name in the output, as the functions it holds would tell a reader nothing.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

void NoChange(Watched&) {}
// From the third year on every outcome can happen.
void ThirdYear(PlayerColony& c) { c.yearCounter = 2; }

class EventOutcomes : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(EventOutcomes, ChangeTheColonyAndTellWhatHappened) {
    const OutcomeCase& p = GetParam();
    CoreWorld w;
    w.Edit(p.setup);
    w.nest->guardPost = p.guardPost;
    // The snapshot is taken after the setup and before the event. Applying the row's change to it
    // gives the full expected state, so an unexpected side effect on another watched value fails
    // too.
    Watched expected = Watch(w.colony);
    p.change(expected);
    // A forced draw consists of the lower bound, the upper bound and the result. The bounds are
    // part of the row, so {10, 30, 17} stands for a draw from 10 to 30 that yields 17.
    w.ForceDraws(p.draws);

    EXPECT_EQ(EventGenerator::GenerateEvent(w.scene, -1, ""), p.text);
    EXPECT_EQ(Watch(w.colony), expected);
    // The logged number is the outcome carried out, not the number drawn: in the first year a draw
    // of 15 is logged as 5.
    EXPECT_TRUE(w.Logged("Saw Event: " + std::to_string(p.outcome)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, EventOutcomes,
    ::testing::Values(
        OutcomeCase{"corpses removed", {{1, 33, 2}, {1, 3, 2}}, [](PlayerColony& c) { c.deadWorkerAnts = 5; }, false,
                    Main("Workerswereabletoremove"), [](Watched& v) { v.deadWorkers = 3; }, 2},
        // Exactly as many corpses as drawn: nothing is carried out.
        OutcomeCase{"corpses left", {{1, 33, 2}, {1, 3, 3}}, [](PlayerColony& c) { c.deadWorkerAnts = 3; }, false, Main("Winteriscoming"),
                    NoChange, 2},
        // Found food may go beyond the store's capacity.
        OutcomeCase{"dead insect", {{1, 33, 3}, {10, 30, 17}}, [](PlayerColony& c) { c.foodProtein = 145; }, false,
                    Main("Adeadinsectappeared"), [](Watched& v) { v.protein = 162; }, 3},
        OutcomeCase{"fruit", {{1, 33, 5}, {10, 30, 30}}, [](PlayerColony& c) { c.foodCarbon = 140; }, false, Main("Afruitappeared"),
                    [](Watched& v) { v.carbon = 170; }, 5},
        OutcomeCase{"depot fits", {{1, 33, 6}, {1, 3, 2}}, [](PlayerColony& c) { c.constructionMaterial = 18; }, false,
                    Main("Yourantsfoundadepot"), [](Watched& v) { v.material = 20; }, 6},
        OutcomeCase{"depot too big", {{1, 33, 6}, {1, 3, 3}}, [](PlayerColony& c) { c.constructionMaterial = 18; }, false,
                    Main("Dontforgettoexpand"), NoChange, 6},
        OutcomeCase{"centipede stopped by the guards", {{1, 33, 15}}, ThirdYear, true, Main("guardspreventedatt"), NoChange, 15},
        OutcomeCase{"centipede eats", {{1, 33, 15}, {5, 10, 10}},
                    [](PlayerColony& c) {
                        ThirdYear(c);
                        // Exactly 10 carbon is enough for the centipede to come, and the largest
                        // bite of 10 then leaves 0.
                        c.foodCarbon = 10;
                    },
                    false, Main("centipedeattackfirst") + Main("centipedeattacked"), [](Watched& v) { v.carbon = 0; }, 15},
        OutcomeCase{"centipede finds nothing to eat",
                    {{1, 33, 15}},
                    [](PlayerColony& c) {
                        ThirdYear(c);
                        // One carbon less than the largest bite and the centipede finds nothing,
                        // whatever it would have drawn. The store therefore cannot fall below zero
                        // here.
                        c.foodCarbon = 9;
                    },
                    false, Main("strangesound"), NoChange, 15},
        OutcomeCase{"centipede kept out of a big colony by the guards",
                    {{1, 33, 16}},
                    [](PlayerColony& c) {
                        ThirdYear(c);
                        // The colony is large enough to be attacked, so it is the guard post that
                        // prevents the deaths.
                        c.workerAnts = 25;
                    },
                    true, Main("guardspreventedatt"), NoChange, 16},
        OutcomeCase{"centipede kills",
                    {{1, 33, 16}, {1, 3, 3}},
                    [](PlayerColony& c) {
                        ThirdYear(c);
                        // With 21 workers the colony is just above the limit of 20, so the attack
                        // takes place.
                        c.workerAnts = 21;
                    },
                    false, Main("centipedeattackfirst") + Main("centipedekillsworkers"),
                    [](Watched& v) {
                        // The three killed workers leave the living and turn up as corpses: 21 - 3
                        // = 18.
                        v.workers = 18;
                        v.deadWorkers = 3;
                    },
                    16},
        OutcomeCase{"centipede spares a small colony",
                    {{1, 33, 16}},
                    [](PlayerColony& c) {
                        ThirdYear(c);
                        // Exactly 20 workers still count as a small colony, and no second draw is
                        // needed.
                        c.workerAnts = 20;
                    },
                    false, Main("queenfeelslonely"), NoChange, 16},
        OutcomeCase{"an ant joins",
                    {{1, 33, 17}},
                    [](PlayerColony& c) {
                        ThirdYear(c);
                        // One place is free under the default maximum of 30, and the newcomer
                        // fills it.
                        c.workerAnts = 29;
                    },
                    false, Main("antjoined"), [](Watched& v) { v.workers = 30; }, 17},
        OutcomeCase{"no room for one more",
                    {{1, 33, 17}},
                    [](PlayerColony& c) {
                        ThirdYear(c);
                        // The nest is full at 30 of 30, so the newcomer is turned away and the
                        // text asks for more room.
                        c.workerAnts = 30;
                    },
                    false, Main("makeroomforworkers"), NoChange, 17},
        OutcomeCase{"food spoils",
                    {{1, 33, 18}, {1, 10, 10}},
                    [](PlayerColony& c) {
                        ThirdYear(c);
                        // The draw of 10 is a percentage. Of 55 carbon 5.5 spoil and 49 remain; of
                        // 9 protein 0.9 spoil and 8 remain. A started unit is lost whole in both
                        // stores.
                        c.foodCarbon = 55;
                        c.foodProtein = 9;
                    },
                    false, Main("foodspoilage"),
                    [](Watched& v) {
                        v.carbon = 49;
                        v.protein = 8;
                    },
                    18},
        OutcomeCase{"nest repaired", {{1, 33, 32}, {1, 5, 5}}, [](PlayerColony& c) { c.nestHealth = 94; }, false, Main("antsrepairednest"),
                    [](Watched& v) { v.nestHealth = 99; }, 32},
        OutcomeCase{"repairs capped", {{1, 33, 32}, {1, 5, 4}}, [](PlayerColony& c) { c.nestHealth = 97 - 4; }, false,
                    Main("antsrepairednest"), [](Watched& v) { v.nestHealth = 97; }, 32},
        OutcomeCase{"nest in good shape", {{1, 33, 32}}, [](PlayerColony& c) { c.nestHealth = 95; }, false,
                    Main("queenthinksnestingoodshape"), NoChange, 32},
        // In the first two years the harsh outcomes fall on mild ones ten places lower.
        OutcomeCase{"no centipede in the first year", {{1, 33, 15}, {10, 30, 12}}, [](PlayerColony& c) { c.foodCarbon = 50; }, false,
                    Main("Afruitappeared"), [](Watched& v) { v.carbon = 62; }, 5},
        OutcomeCase{"no newcomer in the second year", {{1, 33, 17}}, [](PlayerColony& c) { c.yearCounter = 1; }, false,
                    Main("Weatherforecastfortonight"), NoChange, 7},
        OutcomeCase{"no spoilage in the second year", {{1, 33, 18}}, [](PlayerColony& c) { c.yearCounter = 1; }, false,
                    Main("Extinctionistherule"), NoChange, 8}),
    [](const ::testing::TestParamInfo<OutcomeCase>& param) {
        // GoogleTest accepts letters, digits and underscores in these names, so other characters
        // become underscores. Two rows whose names differ just in such characters would collide.
        std::string name = param.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });
// clang-format on

TEST(EventGenerator, TheWordsOnlyOutcomesChangeNothing) {
    // The numbers missing from this list, 2, 3, 5, 6, 15 to 18, 32 and 33, have tests of their own
    // because they change the colony or choose between texts.
    const std::pair<int, const char*> words[] = {
        {1, "NothingHappened"},
        {4, "Somethingelsehappened"},
        {7, "Weatherforecastfortonight"},
        {8, "Extinctionistherule"},
        {9, "Weatherforecastfortodaystayingdry"},
        {10, "Nesthumiditybalanced"},
        {11, "Weatherforecastpartlycloudy"},
        {12, "weatherforecastwindy"},
        {13, "weatherforecastfair"},
        {14, "weatherforecastsunny"},
        {19, "naturewillkillyou"},
        {20, "agroupofschoolkids"},
        {21, "workersevenelected"},
        {22, "antfelitstimetofightbigger"},
        {23, "queenlongnap"},
        {24, "queentidyup"},
        {25, "rumorssaywinterdangerous"},
        {26, "weatherforecastcloudywitchchanceofrain"},
        {27, "weatherforecastnothingsunshine"},
        {28, "liceherding"},
        {29, "workersevenmushrooms"},
        {30, "workersevennightbright"},
        {31, "someantsthingworkertalkstoomuch"},
    };
    for (const auto& [r, term] : words) {
        CoreWorld w;
        w.Edit([](PlayerColony& c) {
            // Corpses and damage are present so that an outcome that wrongly cleared or repaired
            // something would have something to change.
            c.deadWorkerAnts = 6;
            c.nestHealth = 50;
        });
        // The whole record is copied and compared, which also covers fields outside Watched.
        const PlayerColony before = w.colony.Colony();
        w.ForceNextDraw(1, 33, r);
        EXPECT_EQ(EventGenerator::GenerateEvent(w.scene, -1, ""), Main(term)) << r;
        EXPECT_TRUE(w.colony.Colony() == before) << r;
    }
}

TEST(EventGenerator, TheCentipedeIsLoggedWhenItKills) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        ThirdYear(c);
        c.workerAnts = 40;
    });
    // The first draw picks the outcome and the second the number of victims.
    w.ForceDraws({{1, 33, 16}, {1, 3, 2}});
    EventGenerator::GenerateEvent(w.scene, -1, "");
    EXPECT_TRUE(w.Logged("Event killed 2 workers"));
    // The killed workers pass through the corpse counting, so both the current sum and the running
    // total rise.
    EXPECT_EQ(w.colony.DeadAnts(), 2);
    EXPECT_EQ(w.colony.Totaldead(), 2);
}

TEST(EventGenerator, OneAntCannotChangeTheWorldButACrowdCan) {
    // The totals sit on both sides of each limit: more than 10, more than 100 and more than 1000
    // ants choose the next ending, while 10 itself adds none.
    const std::pair<int, const char*> crowds[] = {
        {10, ""},
        {11, "butwearedozens"},
        {100, "butwearedozens"},
        {101, "butwearehundreds"},
        {1000, "butwearehundreds"},
        {1001, "butwearethousands"},
    };
    for (const auto& [t, suffix] : crowds) {
        CoreWorld w;
        // Every kind of ant and brood counts.
        w.Edit([t = t](PlayerColony& c) {
            // These four kinds add up to 2 + 1 + 1 + 2 = 6, and the workers supply the rest. For a
            // total of 11 there are 5 workers, so counting workers alone would miss the limit.
            c.soldierAnts = 2;
            c.drones = 1;
            c.larva = 1;
            c.eggs = 2;
            c.workerAnts = t - 6;
        });
        w.ForceNextDraw(1, 33, 33);
        // An empty suffix must not go through Main, which would still add the prefix.
        const std::string ending = *suffix ? Main(suffix) : "";
        EXPECT_EQ(EventGenerator::GenerateEvent(w.scene, -1, ""), Main("theysayoneantcantchangeworld") + ending) << t;
    }
}

// The state of a drone swarm and the report it must produce. The turn matters for stage 4, where
// the same loss reads as freezing in winter and as dying at other times.
struct SwarmCase {
    const char* name;
    int dStages;
    int drones;
    int turn; // 9 is early winter in the default calendar
    std::string text;
};

void PrintTo(const SwarmCase& c, std::ostream* os) { *os << c.name; }

class SwarmReports : public ::testing::TestWithParam<SwarmCase> {};

// Stages 0 to 3 are shown to the player as 1/4 to 4/4, and the first three also give the number of
// drones alive. Stage 6 has no report and gives an empty text.
TEST_P(SwarmReports, ReplaceTheRandomEvent) {
    const SwarmCase& p = GetParam();
    CoreWorld w;
    w.Edit([&](PlayerColony& c) {
        c.drones = p.drones;
        c.turn = p.turn;
        c.deadWorkerAnts = 5;
    });
    // A draw that would otherwise carry corpses out.
    w.ForceDraws({{1, 33, 2}, {1, 3, 1}});
    EXPECT_EQ(EventGenerator::GenerateEvent(w.scene, p.dStages, ""), p.text);
    // The five corpses stay although the forced outcome would have removed one, so a report
    // suppresses the effect as well as the text.
    EXPECT_EQ(w.colony.DeadWorkerAnts(), 5);
    // The outcome is still drawn and logged during a swarm.
    EXPECT_TRUE(w.Logged("Saw Event: 2"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Stages, SwarmReports,
    ::testing::Values(
        SwarmCase{"preparing", 0, 12, 3, Drones("DroneStage") + ": 1/4: " + Drones("PreparationsUnderway") + " " + Drones("Alive") + " 12"},
        SwarmCase{"leaving", 1, 9, 3, Drones("DroneStage") + ": 2/4: " + Drones("Leaving") + " " + Drones("Alive") + " 9"},
        SwarmCase{"looking for mates", 2, 4, 3, Drones("DroneStage") + ": 3/4: " + Drones("LookingForMates") + " " + Drones("Alive") + " 4"},
        SwarmCase{"founded", 3, 0, 3, Drones("DroneStage") + ": 4/4: " + Drones("YourDronesSurvivedAndstartedanest")},
        SwarmCase{"died", 4, 0, 3, Drones("DronesDied")},
        SwarmCase{"froze", 4, 0, 9, Drones("Dronesfroze")},
        SwarmCase{"starving", 5, 3, 3, Drones("YourDronesAreStarving")},
        // A swarm under way whose drones all starved says so instead of its stage.
        SwarmCase{"starved while leaving", 1, 0, 3, Drones("YourDronesAreStarving")},
        SwarmCase{"starved while preparing", 0, 0, 3, Drones("YourDronesAreStarving")},
        SwarmCase{"outside the table", 6, 5, 3, ""}),
    [](const ::testing::TestParamInfo<SwarmCase>& param) {
        // The names in this table consist of letters and spaces, so replacing the spaces is enough
        // for a valid test name.
        std::string name = param.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });
// clang-format on

TEST(EventGenerator, TheRivalsNewsIsAppendedToEitherKindOfText) {
    // Stage -1 takes the way through the random outcomes and stage 3 the way through the swarm
    // reports.
    for (int dStages : {-1, 3}) {
        CoreWorld w;
        w.ForceNextDraw(1, 33, 1);
        const std::string base =
            dStages == -1 ? Main("NothingHappened") : Drones("DroneStage") + ": 4/4: " + Drones("YourDronesSurvivedAndstartedanest");
        // The news is added as it is given, with its own leading line break, and no separator is
        // put in between.
        EXPECT_EQ(EventGenerator::GenerateEvent(w.scene, dStages, "\nRivals!"), base + "\nRivals!");
        // The draw is forced again for the second call, so that both calls produce the same base
        // text.
        w.ForceNextDraw(1, 33, 1);
        EXPECT_EQ(EventGenerator::GenerateEvent(w.scene, dStages, ""), base);
    }
}

} // namespace
} // namespace myrmica::testing
