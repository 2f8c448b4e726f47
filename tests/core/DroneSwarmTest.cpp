/*
 * Plays the drones' departure stage by stage against a CoreWorld and checks what each step leaves
 * in the colony, on the screen and in the log. A test puts the colony into a chosen state with
 * Edit or the setters, then calls ReleaseDrones to start a swarm, DronesAreLeaving to play one
 * stage, or NextTurn to reach a stage through a whole turn. Two counters must be told apart: the
 * colony's DroneStages is the stage to play next, while logic.dStages is the stage just played, 4
 * for a lost swarm and -1 when nothing is waiting to be reported. The closing tests cover the
 * forecast shown on the panel.
 */
#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "core/NestDronePanel.h"
#include "runtime/Mathf.h"

namespace myrmica::testing {
namespace {

// Survivors of one stage as the stage table gives them, from a copy of the game generator.
int ExpectedSurvivors(rt::Random probe, int stage, int drones) {
    // Since probe is passed by value, drawing from it leaves the scene's generator where it was,
    // and the game then draws the same number.
    const float d = static_cast<float>(drones);
    switch (stage) {
    case 0: return rt::RoundToInt(probe.Range(1.f, 1.f) * d);
    case 1: return rt::RoundToInt(probe.Range(0.67f, 0.8f) * d);
    // The 1 is taken off after rounding, so a tiny swarm can fall to nothing: 1 drone gives at
    // most RoundToInt(0.7) - 1 = 0.
    case 2: return rt::RoundToInt(probe.Range(0.33f, 0.7f) * d) - 1;
    default: return rt::RoundToInt(probe.Range(0.16f, 0.6f) * d) - 1;
    }
}

TEST(DroneSwarm, NothingToReleaseWithoutDrones) {
    CoreWorld w;
    w.logic.ReleaseDrones();
    EXPECT_EQ(w.shell->errors, (std::vector<int>{0}));
    EXPECT_FALSE(w.colony.DronesLeaving());
}

TEST(DroneSwarm, ReleasingLocksTheDroneButtons) {
    CoreWorld w;
    w.colony.SetLarva(1);
    w.colony.SetDrones(4);
    w.logic.ReleaseDrones();
    EXPECT_TRUE(w.colony.DronesLeaving());
    EXPECT_EQ(w.colony.DroneStages(), 0);
    EXPECT_FALSE(w.screen.releaseDroneButton.interactable);
    EXPECT_EQ(w.screen.releaseDroneButton.label, "Button/DronesLeaving");
    EXPECT_FALSE(w.screen.hatchDroneButton.interactable);
    EXPECT_TRUE(w.Logged("Released Drones"));
}

// With 200 drones stage 0 keeps all 200, stage 1 leaves 134 to 160, and stage 2 leaves at least 44
// - 1 = 43, so the swarm is still alive after the loop.
TEST(DroneSwarm, EachStageKeepsTheDrawnShareOfTheDrones) {
    CoreWorld w(31);
    w.Edit([](PlayerColony& c) {
        c.turn = 1; // spring: no stage falls into winter
        c.drones = 200;
        c.dronesLeaving = true;
    });
    for (int stage = 0; stage < 3; ++stage) {
        // This must come before DronesAreLeaving: the prediction needs both the drone count and
        // the generator state from before the stage is played.
        const int expected = ExpectedSurvivors(w.scene.random(), stage, w.colony.Drones());
        w.logic.DronesAreLeaving();
        EXPECT_EQ(w.colony.Drones(), expected) << stage;
        EXPECT_EQ(w.logic.dStages, stage);
        EXPECT_EQ(w.colony.DroneStages(), stage + 1);
        EXPECT_TRUE(w.Logged("Drones are leaving dStage: " + std::to_string(stage)));
    }
    EXPECT_GT(w.colony.Drones(), 0);
    EXPECT_TRUE(w.colony.DronesLeaving());
}

// The outcome is certain whatever is drawn: stage 0 keeps 1, stage 1 rounds 0.67 to 0.8 up to 1,
// and stage 2 gives 0 or -1 after the subtraction. The colony must show 0 in either case, and
// losing the swarm resets the stage and unlocks the release button.
TEST(DroneSwarm, ASingleDroneIsLostAtTheThirdStage) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.turn = 2;
        c.drones = 1;
        c.dronesLeaving = true;
    });
    w.logic.DronesAreLeaving();
    EXPECT_EQ(w.colony.Drones(), 1);
    w.logic.DronesAreLeaving();
    EXPECT_EQ(w.colony.Drones(), 1);
    w.logic.DronesAreLeaving();
    EXPECT_EQ(w.logic.dStages, 4);
    EXPECT_EQ(w.colony.Drones(), 0);
    EXPECT_FALSE(w.colony.DronesLeaving());
    EXPECT_EQ(w.colony.DroneStages(), 0);
    EXPECT_TRUE(w.screen.releaseDroneButton.interactable);
    EXPECT_EQ(w.screen.releaseDroneButton.label, "Ants/Dronen");
    EXPECT_TRUE(w.Logged("Drones are leaving dStage: 4"));
}

// With 500 drones even the worst draw at stage 2 leaves 165 - 1 = 164, so a loss here can come
// from the season alone. Stage 1 survives turn 10, while stages 2 and 3 are lost at turns 9 and
// 10.
TEST(DroneSwarm, WinterKillsTheLaterStagesButNotTheEarlyOnes) {
    struct Case {
        int stage;
        int turn;
        bool lost;
    };
    // Turn 7 is mid-autumn, turn 9 early winter in the twelve-turn calendar.
    for (const Case& c : {Case{2, 7, false}, Case{2, 9, true}, Case{3, 10, true}, Case{1, 10, false}}) {
        CoreWorld w;
        w.Edit([&](PlayerColony& r) {
            r.turn = c.turn;
            r.drones = 500;
            r.dronesLeaving = true;
            r.droneStages = c.stage;
        });
        w.logic.DronesAreLeaving();
        EXPECT_EQ(w.logic.dStages, c.lost ? 4 : c.stage) << c.stage << " " << c.turn;
        EXPECT_EQ(w.colony.DronesLeaving(), !c.lost && c.stage < 3);
    }
}

// Both rounds use one world and Edit puts the same colony back, so the different scores show that
// the first founding is remembered outside the edited fields: 300 becomes 600, then 300 stays 300.
// At least 64 - 1 = 63 of the 400 drones survive the last stage, so the founding does not depend
// on luck.
TEST(DroneSwarm, TheFirstFoundedColonyDoublesTheScoreOnlyOnce) {
    CoreWorld w;
    for (int founding = 0; founding < 2; ++founding) {
        w.Edit([](PlayerColony& c) {
            c.turn = 3;
            c.drones = 400;
            c.dronesLeaving = true;
            c.droneStages = 3;
            c.score = 300;
        });
        w.logic.DronesAreLeaving();
        EXPECT_EQ(w.logic.dStages, 3);
        EXPECT_EQ(w.colony.Drones(), 0);
        EXPECT_FALSE(w.colony.DronesLeaving());
        EXPECT_EQ(w.colony.DroneStages(), 0);
        EXPECT_TRUE(w.screen.releaseDroneButton.interactable);
        EXPECT_TRUE(w.logic.gameWon);
        EXPECT_TRUE(w.screen.winScreenShown);
        EXPECT_EQ(w.colony.Score(), founding == 0 ? 600 : 300);
    }
    EXPECT_EQ(w.journal, (Journal{"AddPlayerDroneColony", "AddPlayerDroneColony"}));
    // Every founding is a win to report, with the score of that moment.
    EXPECT_EQ(w.outside->reports, (std::vector<std::string>{"Win(600)", "Win(300)"}));
}

TEST(DroneSwarm, AStageOutsideTheTableDoesNothing) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.drones = 10;
        c.dronesLeaving = true;
        c.droneStages = 5;
    });
    w.logic.DronesAreLeaving();
    EXPECT_EQ(w.colony.Drones(), 10);
    EXPECT_EQ(w.logic.dStages, -1);
}

// ReleaseDrones changes no drone count by itself; the following NextTurn plays stage 0, which the
// text counts from one as 1/4. All 3 drones are alive because stage 0 keeps the full share.
TEST(DroneSwarm, TheSwarmRunsAtTheStartOfTheTurnAfterTheRelease) {
    CoreWorld w;
    w.Edit([](PlayerColony& c) {
        c.turn = 1;
        c.drones = 3;
        c.foodProtein = 100;
    });
    w.logic.ReleaseDrones();
    w.logic.NextTurn();
    EXPECT_EQ(w.colony.DroneStages(), 1);
    // The event text is the swarm's report, and the report is used up.
    EXPECT_EQ(w.shell->eventText, "EventPanelDrones/DroneStage: 1/4: EventPanelDrones/PreparationsUnderway EventPanelDrones/Alive 3");
    EXPECT_EQ(w.logic.dStages, -1);
}

struct OddsCase {
    int drones;
    std::array<std::string, 4> odds;
};

class DroneOdds : public ::testing::TestWithParam<OddsCase> {};

TEST_P(DroneOdds, EstimateEachStage) { EXPECT_EQ(NestDronePanel::Odds(GetParam().drones), GetParam().odds); }

// The upper ends feed the next stage: 100 gives 80, then 56 - 1 = 55, then 33 - 1 = 32. A range
// whose ends meet is written as one number, and results below zero are shown as 0.
INSTANTIATE_TEST_SUITE_P(Counts, DroneOdds,
                         ::testing::Values(OddsCase{10, {"10", "7-8", "1-5", "0-2"}}, OddsCase{0, {"0", "0", "0", "0"}},
                                           OddsCase{1, {"1", "1", "0", "0"}}, OddsCase{100, {"100", "66-80", "21-55", "2-32"}}));

// A plain TEST can share the name DroneOdds because the parameterised suite is registered as
// Counts/DroneOdds.
TEST(DroneOdds, ThePanelWaitsForSpringAfterSummer) {
    struct Case {
        int turn;
        bool usable;
        const char* label;
    };
    for (const Case& c : {Case{0, true, "Button/Release Drones"}, Case{5, true, "Button/Release Drones"},
                          Case{6, false, "Button/WaitUntilSpring"}, Case{10, false, "Button/WaitUntilSpring"}}) {
        CoreWorld w;
        w.Edit([&](PlayerColony& r) {
            r.turn = c.turn;
            r.drones = 10;
        });
        auto& panel = w.scene.CreateObject("NestDronePanel").AddComponent<NestDronePanel>();
        EXPECT_EQ(panel.releaseDronesButton.interactable, c.usable) << c.turn;
        EXPECT_EQ(panel.releaseDronesButton.label, c.label);
        EXPECT_EQ(panel.outcome_Stage2, "7-8");
        // Ten drones would give "10" for the first stage, so reading "1" after ButtonDown shows
        // that the forecast is worked out again from the current count.
        w.colony.SetDrones(1);
        panel.ButtonDown();
        EXPECT_EQ(panel.outcome_Stage1, "1");
    }
}

} // namespace
} // namespace myrmica::testing
