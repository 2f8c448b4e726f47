#include <gtest/gtest.h>

#include <climits>

#include "combat/FightStrength.h"
#include "combat/FightTargets.h"
#include "combat/OutcomeBands.h"
#include "runtime/Scene.h"

namespace myrmica {
namespace {

TEST(FightStrength, ShareDecidesAboveOneHalf) {
    struct Case {
        long long own, opponent;
        float share;
        bool won;
    };
    const Case cases[] = {
        {100, 270, 100.f / 370.f, false}, // ten soldiers of strength 10 against three insects of 90
        {50, 50, 0.5f, false},            // exactly one half is a defeat
        {0, 0, 0.f, false},               // nobody fights: a defeat, not a division by zero
        {51, 49, 0.51f, true},
        {10, 0, 1.f, true},
        {0, 10, 0.f, false},
    };
    for (const Case& c : cases) {
        const float share = FightStrength::Share(c.own, c.opponent);
        EXPECT_FLOAT_EQ(share, c.share) << c.own << " vs " << c.opponent;
        EXPECT_EQ(FightStrength::IsVictory(share), c.won) << c.own << " vs " << c.opponent;
    }
}

TEST(FightStrength, SidesCountTheirAnts) {
    EXPECT_EQ(FightStrength::Player(10, 10), 100);
    EXPECT_EQ(FightStrength::Insects(90, 3), 270);
    // Workers count a quarter, the quarter truncated: 10 x 3 + (10 x 5) / 4.
    EXPECT_EQ(FightStrength::Rivals(10, 3, 5), 42);
    // A cheat-sized colony does not wrap into a negative strength.
    EXPECT_GT(FightStrength::Player(INT_MAX, 1000), 0);
    EXPECT_TRUE(FightStrength::IsVictory(FightStrength::Share(FightStrength::Player(INT_MAX, 1000), 1)));
}

TEST(OutcomeBands, EachShareHasItsBandAndPrefix) {
    struct Case {
        float share;
        const char* text;
    };
    const Case cases[] = {
        {0.f, "<color=red>Description/SureDefeat</color>"},
        {0.38f, "<color=red>Description/SureDefeat</color>"},
        {0.3801f, "<color=red> Description/LikelyDefeat</color>"},
        {0.45f, "<color=red> Description/LikelyDefeat</color>"},
        {50.f / 110.f, "<color=orange> Description/Indecisive</color>"}, // five soldiers of 10 against 3 x 20
        {0.5f, "<color=orange> Description/Indecisive</color>"},         // a defeat, all the same
        {0.52f, "<color=orange> Description/Indecisive</color>"},
        {50.f / 90.f, "<color=green>Description/LikelyVictory</color>"}, // against 2 x 20
        {0.59f, "<color=green>Description/LikelyVictory</color>"},
        {0.5901f, "<color=green>Description/SureVictory</color>"},
        {1.f, "<color=green>Description/SureVictory</color>"},
    };
    rt::Scene scene;
    for (const Case& c : cases) EXPECT_EQ(OutcomeBands::Text(scene, c.share), c.text) << c.share;
    EXPECT_EQ(OutcomeBands::NotEnoughSoldiers(scene), "<color=red> Description/SureDefeat</color>");
}

TEST(FightTargets, SurvivorsFollowTheShareWithinTheSpread) {
    struct Case {
        FightKind kind;
        float share, spread;
        FightTargets::Sides sides;
        int soldiers, enemy, aiSoldiers, aiWorkers;
    };
    const float lost = 100.f / 370.f;
    const Case cases[] = {
        // Defeat by three insects of 90: between (int)(0.17 x 10) and (int)(0.37 x 10) come back, 2 insects stay.
        {FightKind::Insect, lost, -0.1f, {10, 3, 0, 0}, 1, 2, 0, 0},
        {FightKind::Insect, lost, 0.1f, {10, 3, 0, 0}, 3, 2, 0, 0},
        // Survivors are never negative ...
        {FightKind::Insect, 0.05f, -0.1f, {10, 3, 0, 0}, 0, 2, 0, 0},
        {FightKind::Nest, 0.05f, -0.1f, {10, 0, 8, 20}, 0, 0, 7, 20},
        // ... and never more than were sent, however lucky the draw.
        {FightKind::Insect, 0.99f, 0.1f, {10, 3, 0, 0}, 10, 0, 0, 0},
        // A won insect fight brings at least one soldier home, and at least one insect survives a lost one.
        {FightKind::Insect, 0.55f, -0.1f, {1, 1, 0, 0}, 1, 0, 0, 0},
        {FightKind::Insect, 0.45f, 0.f, {4, 1, 0, 0}, 1, 1, 0, 0},
        // A lost forager fight kills every soldier sent.
        {FightKind::Forager, 0.4f, 0.1f, {10, 0, 10, 10}, 0, 0, 6, 6},
        {FightKind::Forager, 0.7f, 0.f, {10, 0, 10, 10}, 7, 0, 0, 0},
        // A narrow nest victory kills a quarter of its workers, a clear one half; a lost one none.
        {FightKind::Nest, 0.6f, 0.f, {10, 0, 8, 20}, 6, 0, 0, 15},
        {FightKind::Nest, 0.8f, 0.f, {10, 0, 8, 20}, 8, 0, 0, 10},
        {FightKind::Nest, 0.4f, 0.f, {10, 0, 8, 20}, 4, 0, 4, 20},
    };
    for (const Case& c : cases) {
        const FightTargets t = FightTargets::Compute(c.kind, c.share, c.spread, c.sides);
        const std::string what = std::to_string(static_cast<int>(c.kind)) + " share " + std::to_string(c.share);
        EXPECT_EQ(t.targetSoldiers, c.soldiers) << what;
        EXPECT_EQ(t.targetEnemy, c.enemy) << what;
        EXPECT_EQ(t.targetAISoldiers, c.aiSoldiers) << what;
        EXPECT_EQ(t.targetAIWorkers, c.aiWorkers) << what;
    }
}

} // namespace
} // namespace myrmica
