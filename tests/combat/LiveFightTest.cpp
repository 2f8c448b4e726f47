/*
 * Plays fights on the live fight screen with a simulated clock and checks the bars, the texts, the
 * tile and the colony in each phase. A test readies a tile, hands it to PrepareMenu, calls
 * StartFight, lets time pass with Wait and closes with Back. The outcome is set before the fight
 * plays, and the screen then moves towards it. The tile's insects are updated when the fight ends
 * or is fled, while the colony receives its survivors, its dead and its loot in Back. Checks
 * before and after Back therefore differ on purpose.
 */
#include <gtest/gtest.h>

#include "combat/FightWorld.h"
#include "core/Constants/PlayerPrefNames.h"
#include "runtime/Random.h"

namespace myrmica {
namespace {

using testing::FightWorld;

TEST(LiveFight, ALostFightRunsThroughItsFourPhases) {
    FightWorld w;
    // Each side's strength is its number times its power: 10 soldiers at strength 10 give 100, and
    // 3 insects at difficulty 90 give 270. The weaker side loses, so the target slider value below
    // is 0.
    Tile& t = w.ReadyInsects("Mantis!", 90, 3, 10); // 100 against 270
    // These four are at home, apart from the ten on the tile, so that the soldiers coming back in
    // Back can be told from those who never left.
    w.colony.SetSoldierAnts(4);
    w.fight.PrepareMenu(&t);
    EXPECT_TRUE(w.fightObject.activeSelf());
    EXPECT_EQ(w.fight.targetSliderValue, 0.f);
    EXPECT_EQ(w.fight.sliderText, "Ready to start");
    EXPECT_EQ(w.fight.soldiersFighting, "10");
    EXPECT_EQ(w.fight.enemyFighting, "3");
    EXPECT_TRUE(w.fight.startFightButtonShown && w.fight.cancelButtonShown && !w.fight.fleeButtonShown);

    w.fight.StartFight();
    EXPECT_TRUE(w.fight.prerunning);
    EXPECT_TRUE(w.drumSound.IsPlaying());
    EXPECT_FALSE(w.fight.startFightButtonShown || w.fight.cancelButtonShown);
    EXPECT_EQ(w.fight.sliderText, "Labels/Fighting");
    // The number of survivors varies within a range, so later checks are worked out from
    // targetSoldiers instead of a fixed number.
    EXPECT_GE(w.fight.targetSoldiers, 1);
    EXPECT_LE(w.fight.targetSoldiers, 3);
    EXPECT_EQ(w.fight.targetEnemy, 2);
    // The two ranges mirror each other around 0.5: 0.35 to 0.425 for the first and third step,
    // 0.575 to 0.65 for the second.
    for (float step : {w.fight.tempStep1, w.fight.tempStep3}) EXPECT_TRUE(step >= 0.35f && step <= 0.425f) << step;
    EXPECT_TRUE(w.fight.tempStep2 >= 0.575f && w.fight.tempStep2 <= 0.65f);

    w.Wait(0.5f); // bars at the middle, the swords showing
    EXPECT_FLOAT_EQ(w.fight.playerSlider, 0.5f);
    EXPECT_FLOAT_EQ(w.fight.enemySlider, 0.5f);
    EXPECT_TRUE(w.fight.prerunning);
    w.Wait(0.5f); // 1 s after the start: the fight itself runs
    EXPECT_TRUE(w.fight.running);
    EXPECT_TRUE(w.fight.fleeButtonShown);
    // The fight itself takes four seconds, so this wait ends half a second after it, while the
    // drums still have time left to fade.
    w.Wait(4.5f);
    EXPECT_TRUE(w.fight.finished);
    EXPECT_FALSE(w.fight.running);
    EXPECT_EQ(w.fight.playerSlider, 0.f);
    EXPECT_EQ(w.fight.sliderText, "<color=red>Defeat</color>");
    EXPECT_TRUE(w.fight.cancelButtonShown && !w.fight.fleeButtonShown);
    const int left = w.fight.targetSoldiers;
    EXPECT_EQ(w.fight.soldiersFighting, std::to_string(left));
    EXPECT_EQ(w.fight.soldiersLostText, std::to_string(10 - left) + " Tile/SoldiersDied");
    // The insects' losses count at once: two are left, 30 strong each.
    EXPECT_EQ(t.EnemyCount(), 2);
    // Difficulty shrinks in step with the count: 90 * 2 / 3 = 60.
    EXPECT_EQ(t.EnemyDifficulty(), 60);
    EXPECT_FALSE(w.fight.foodGainedShown);
    w.Wait(0.5f);
    EXPECT_FALSE(w.drumSound.IsPlaying()); // faded out
    // The volume is back at the level the source was created with, so the fade does not leave the
    // next fight silent.
    EXPECT_FLOAT_EQ(w.drumSound.volume(), 0.8f);

    // The colony's losses when the screen closes; the insects keep the tile for a new try.
    EXPECT_EQ(w.colony.SoldierAnts(), 4);
    w.fight.Back();
    EXPECT_FALSE(w.fightObject.activeSelf());
    // If two survive, the colony has 4 + 2 = 6 soldiers and 10 - 2 = 8 dead ones.
    EXPECT_EQ(w.colony.SoldierAnts(), 4 + left);
    EXPECT_EQ(w.colony.DeadSoldierAnts(), 10 - left);
    EXPECT_EQ(t.SoldiersOnTile(), 0);
    EXPECT_EQ(t.tileState(), TileState::HasEnemy);
    EXPECT_FALSE(t.IsDone());
    EXPECT_FALSE(t.AntMarkerShown());
    // The screen lets go of the tile on closing, so a new fight has to begin with PrepareMenu.
    EXPECT_EQ(w.fight.currentTile(), nullptr);
}

TEST(LiveFight, FleeingAfterOneSecondLosesAQuarter) {
    FightWorld w;
    Tile& t = w.ReadyInsects("Bee!", 10, 10, 40); // 400 against 100: a victory awaits
    w.fight.PrepareMenu(&t);
    EXPECT_EQ(w.fight.targetSliderValue, 1.f);
    w.fight.StartFight();
    w.Wait(1.f); // the opening phase
    // Flee has no effect outside the running phase, so the test stops here if the opening has not
    // ended.
    ASSERT_TRUE(w.fight.running);
    w.Wait(1.f);
    w.fight.Flee();
    // One of the fight's four seconds has passed, which gives 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(w.fight.current, 0.25f);
    EXPECT_TRUE(w.fight.finished);
    EXPECT_EQ(w.fight.sliderText, "<color=orange>Fled</color>");
    // Survivors truncate, so the quarter of the losses is rounded up.
    const int lost = (40 - w.fight.targetSoldiers + 3) / 4;
    // With a target of 30 survivors, a quarter of the way from 40 is 37.5, cut to 37. That makes 3
    // lost, the same as (40 - 30 + 3) / 4 in whole numbers.
    EXPECT_EQ(w.fight.soldiersFighting, std::to_string(40 - lost));
    // A quarter of the ten insects died: (int)Lerp(10, 0, 0.25) = 7 are left.
    EXPECT_EQ(t.EnemyCount(), 7);
    EXPECT_EQ(t.EnemyDifficulty(), 7);
    EXPECT_TRUE(t.TileHasEnemy());
    w.fight.Back();
    EXPECT_EQ(w.colony.DeadSoldierAnts(), lost);
    EXPECT_EQ(w.colony.SoldierAnts(), 40 - lost);
    // The fight was heading for a victory, but fleeing earns no points and leaves the insects on
    // the tile.
    EXPECT_EQ(w.colony.Score(), 0);
    EXPECT_EQ(t.tileState(), TileState::HasEnemy);
}

TEST(LiveFight, ClosingBeforeTheFightKeepsTheSoldiersOnTheTile) {
    FightWorld w;
    Tile& t = w.ReadyInsects("Bee!", 10, 10, 40);
    w.fight.PrepareMenu(&t);
    w.fight.Back();
    // Back sends survivors home and resets the tile's done flag after a fight; before one it must
    // leave both alone, or the march to the tile would be wasted.
    EXPECT_EQ(t.SoldiersOnTile(), 40);
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(w.colony.DeadSoldierAnts(), 0);
    // Reopened, it starts over from the ready phase; flee and start mean nothing out of their phases.
    w.fight.PrepareMenu(&t);
    w.fight.Flee();
    EXPECT_FALSE(w.fight.finished);
    w.fight.StartFight();
    w.fight.StartFight();
    EXPECT_TRUE(w.fight.prerunning);
}

TEST(LiveFight, NumberTextsNeverReadZeroWhileTheSidesFight) {
    FightWorld w;
    // One soldier against a strong bug: the soldier falls, but shows as 1 until the end.
    Tile& t = w.ReadyInsects("Bug!", 190, 1, 1);
    w.fight.PrepareMenu(&t);
    w.fight.StartFight();
    // The test means nothing unless the soldier is bound to fall, so it stops here otherwise.
    ASSERT_EQ(w.fight.targetSoldiers, 0);
    // One second of opening and one of fighting: a quarter of the way from 1 to 0 is 0.75, which
    // would be cut to 0 without the lower limit of 1.
    w.Wait(2.f);
    EXPECT_EQ(w.fight.soldiersFighting, "1");
    // Six seconds in all, past the end at five, so the true final numbers may show.
    w.Wait(4.f);
    EXPECT_EQ(w.fight.soldiersFighting, "0");
    EXPECT_EQ(w.fight.enemyFighting, "1");

    // The other way round: the last insect reads 1 until it is beaten.
    FightWorld v;
    Tile& u = v.ReadyInsects("Bug!", 1, 1, 10);
    v.fight.PrepareMenu(&u);
    v.fight.StartFight();
    v.Wait(2.f);
    EXPECT_EQ(v.fight.enemyFighting, "1");
    v.Wait(4.f);
    EXPECT_EQ(v.fight.enemyFighting, "0");
}

TEST(LiveFight, AVictoryOverLiceBringsTwoLice) {
    FightWorld w;
    // 50 soldiers at strength 10 give 500 against 3 * 100 = 300, so the victory is certain.
    Tile& t = w.ReadyInsects("Lice", 100, 3, 50);
    w.fight.PrepareMenu(&t);
    EXPECT_EQ(w.fight.enemyImage.name, w.fight.sp_lice.name);
    w.WatchWholeFight();
    EXPECT_EQ(w.fight.sliderText, "<color=green>Victory</color>");
    // Booked as the fight ends.
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(w.colony.Score(), 50);
    EXPECT_TRUE(w.fight.foodGainedShown);
    EXPECT_EQ(w.fight.foodGainedDescribtion, " 2 Fight/LiceCaptured");
    // The tile holds -1 from the end of the fight until Back, which hands over the two lice and
    // sets it to 0. The colony still has none here, although the text already announces them.
    EXPECT_EQ(t.TileContentProt(), -1);
    EXPECT_EQ(w.colony.Lice(), 0);
    w.fight.Back();
    EXPECT_EQ(w.colony.Lice(), 2);
    EXPECT_FALSE(t.TileHasLice());
    EXPECT_TRUE(t.Liberated());
    EXPECT_EQ(t.tileState(), TileState::Depleted);
    EXPECT_EQ(t.TileContentProt(), 0);
    EXPECT_EQ(t.TileText(), "Tile/AreaCleaned\n");
    // The number of survivors is not fixed, but nobody may vanish: the living and the dead must
    // add up to the 50 sent.
    EXPECT_EQ(w.colony.SoldierAnts() + w.colony.DeadSoldierAnts(), 50);
}

TEST(LiveFight, AVictoryOverInsectsBringsTheirFoodAndNewLoot) {
    struct Case {
        int k;
        TileState state;
        const char* text;
        bool lice, mushroom;
    };
    // The draw from 1 to 20 picks the new loot. 1 and 18 are the two ends of the food range, 19
    // brings lice and 20 brings mushrooms.
    const Case cases[] = {
        {1, TileState::HasFood, "Tile/Found \n", false, false},
        {18, TileState::HasFood, "Tile/Found \n", false, false},
        {19, TileState::HasEnemy, "Tile/Found Tile/Lice\n", true, false},
        {20, TileState::HasFood, "Tile/Found Tile/Mushrooms\n", false, true},
    };
    for (const Case& c : cases) {
        FightWorld w;
        Tile& t = w.ReadyInsects("Spider!", 20, 2, 30, [](TileContent& content) {
            content.proteine = 40;
            content.chd = 15;
        });
        w.colony.SetFoodProtein(5);
        w.colony.SetFoodCarbon(5);
        w.fight.PrepareMenu(&t);
        EXPECT_EQ(w.fight.enemyImageScale, 2.f);
        w.WatchWholeFight();
        EXPECT_EQ(w.fight.foodGainedDescribtion, "40 Fight/ProteinsGained");
        EXPECT_TRUE(t.IsEmpty());
        EXPECT_FALSE(t.TileHasEnemy());
        EXPECT_EQ(w.colony.Score(), 50);
        EXPECT_EQ(w.Stat(3), 15);
        EXPECT_EQ(w.Stat(4), 40);

        // The seed is set after the fight, because draws made during it would use up the forced
        // value, and right before Back, whose first draw picks the loot.
        const std::uint64_t seed = w.ForceNextDraw(1, 20, c.k);
        w.fight.Back();
        // The insects' food is added to the 5 of each already in store: 5 + 40 = 45 protein and 5
        // + 15 = 20 carbohydrate.
        EXPECT_EQ(w.colony.FoodProtein(), 45) << c.k;
        EXPECT_EQ(w.colony.FoodCarbon(), 20) << c.k;
        EXPECT_TRUE(t.Liberated());
        EXPECT_FALSE(t.IsEmpty());
        EXPECT_EQ(t.TileContentProt(), 0);
        EXPECT_EQ(t.tileState(), c.state) << c.k;
        EXPECT_EQ(t.TileText(), c.text) << c.k;
        EXPECT_EQ(t.TileHasLice(), c.lice) << c.k;
        EXPECT_EQ(t.TileHasMushroom(), c.mushroom) << c.k;
        if (c.k <= 18) {
            // A second generator with the same seed repeats what Back drew. The loot draw has to
            // be taken first, so that the next one lines up with the amount, which is ten times 2
            // to 10, or 20 to 100.
            rt::Random replay(seed);
            replay.Between(1, 20);
            EXPECT_EQ(t.TileContentCarbon(), 10 * replay.Between(2, 10)) << c.k;
        } else if (c.lice) {
            EXPECT_EQ(t.EnemyDifficulty(), 100);
            EXPECT_EQ(t.EnemyCount(), 3);
        } else {
            EXPECT_EQ(t.EnemyDifficulty(), 1);
            EXPECT_EQ(t.TileContentCarbon(), 20);
        }
    }
}

TEST(LiveFight, PicturesFollowTheTilesInsect) {
    FightWorld w;
    // The table holds addresses, not copies, so it sees the pictures that are replaced just below.
    const std::pair<const char*, const rt::Picture*> cases[] = {
        {"Butterfly!", &w.fight.sp_butterfly},
        {"Grasshopper!", &w.fight.sp_grasshopper},
        {"Caterpillar!", &w.fight.sp_caterpillar},
        {"Ladybug!", &w.fight.sp_ladybug},
        {"Bee!", &w.fight.sp_bee},
        {"Shieldbug!", &w.fight.sp_shieldbug},
        {"Stag beetle!", &w.fight.sp_stagbeetle},
        {"Fruits", &w.fight.sp_bug},
        {"", &w.fight.sp_bug},
    };
    w.fight.sp_bug = rt::Picture::FromEmoji("b"); // every picture told apart
    w.fight.sp_stagbeetle = rt::Picture::FromEmoji("s");
    w.fight.sp_grasshopper = rt::Picture::FromEmoji("g");
    for (const auto& [name, picture] : cases) {
        // The spider's larger scale is planted before each opening to show that PrepareMenu sets
        // it back to 1 for other insects.
        w.fight.enemyImageScale = 2.f;
        w.fight.PrepareMenu(&w.ReadyInsects(name, 1, 1, 5));
        EXPECT_EQ(w.fight.enemyImage.name, picture->name) << name;
        EXPECT_EQ(w.fight.enemyImageScale, 1.f) << name;
        EXPECT_EQ(w.fight.fightIcon.name, w.fight.sp_bugIcon.name);
        w.fight.Back();
    }
}

TEST(LiveFight, DrumsPlayAtTheStoredMusicVolume) {
    FightWorld w;
    // The drum source is created at 0.8, so reading 0.3 after PrepareMenu proves that the stored
    // setting replaced it.
    w.settings.SetFloat(Constants::PlayerPrefNames::BackgroundVolumne, 0.3f);
    w.fight.PrepareMenu(&w.ReadyInsects("Bee!", 1, 1, 5));
    EXPECT_FLOAT_EQ(w.drumSound.volume(), 0.3f);
}

} // namespace
} // namespace myrmica
