/*
 * Tests the menu that sends soldiers against insects on a map tile, up to the end of the fight.
 * PrepareMenu fills the labels, buttons and odds from the colony and the tile, so both are set up
 * before it is called. Plus and minus change the chosen number, ButtonPress(0) sends the soldiers
 * and ButtonPress(1) cancels. A fight that was sent is done only after MasterTurn, and the fight
 * menu then plays it.
 */
#include <gtest/gtest.h>

#include "combat/FightWorld.h"
#include "map/Constants/GameColors.h"

namespace myrmica {
namespace {

using testing::FightWorld;

// Edits the same tile on each call, so a second call within a test replaces the insects. The
// random factor starts at -1, outside the 0 to 19 expected once the menu has opened, which shows
// that a value was drawn.
Tile& Insects(FightWorld& w, int difficulty, int count) {
    return w.Edit(14, 8, [&](TileContent& c) {
        c.tileState = TileState::HasEnemy;
        c.tileHasEnemy = true;
        c.tileEnemyDifficulty = difficulty;
        c.tileEnemyCount = count;
        c.contentFallback = "Bug!";
        c.randomFactor = -1;
    });
}

TEST(FightPopUp, TooFewSoldiersCannotBeSent) {
    FightWorld w;
    // One soldier short of the five the chooser starts with.
    w.colony.SetSoldierAnts(4);
    Tile& t = Insects(w, 20, 2);
    w.prepare.PrepareMenu(&t);
    EXPECT_EQ(w.prepare.amountofSoldiers, "4");
    EXPECT_EQ(w.prepare.kill_textchanceOfWinning, "<color=red> Description/SureDefeat</color>");
    EXPECT_FALSE(w.prepare.sendSoldiersButton.interactable);
    EXPECT_EQ(w.prepare.sendSoldiersButton.label, "Button/NotenoughSoldiers");
    EXPECT_EQ(w.prepare.sendSoldiersFontSize, 24.f);
    EXPECT_FALSE(w.prepare.plusButton.interactable);
    EXPECT_GE(t.RandomFactor(), 0);
    EXPECT_LE(t.RandomFactor(), 19);
    // Sent anyway (the control is off), nothing leaves and the menu stays.
    w.prepare.ButtonPress(0);
    EXPECT_EQ(w.colony.SoldierAnts(), 4);
    EXPECT_EQ(t.tileState(), TileState::HasEnemy);
    EXPECT_TRUE(w.prepare.gameObject().activeSelf());
}

TEST(FightPopUp, TheChooserGoesInFivesAndShowsTheShare) {
    FightWorld w;
    w.colony.SetSoldierAnts(12);
    w.prepare.PrepareMenu(&Insects(w, 20, 2));
    EXPECT_TRUE(w.prepare.sendSoldiersButton.interactable);
    EXPECT_EQ(w.prepare.sendSoldiersButton.label, "Button/Fight");
    EXPECT_EQ(w.prepare.sendSoldiersFontSize, 30.f);
    EXPECT_EQ(w.prepare.amountofSoldiers, "5");
    EXPECT_FALSE(w.prepare.minusButton.interactable);
    EXPECT_TRUE(w.prepare.plusButton.interactable);
    // 50 against 40.
    EXPECT_FLOAT_EQ(w.prepare.attack_outcome, 50.f / 90.f);
    EXPECT_EQ(w.prepare.kill_textchanceOfWinning, "<color=green>Description/LikelyVictory</color>");

    w.prepare.PlusWasPressed();
    EXPECT_EQ(w.prepare.amountofSoldiers, "10");
    EXPECT_FALSE(w.prepare.plusButton.interactable); // 12 < 15
    EXPECT_TRUE(w.prepare.minusButton.interactable);
    // Ten soldiers make 100 against 40, a share of about 0.71.
    EXPECT_EQ(w.prepare.kill_textchanceOfWinning, "<color=green>Description/SureVictory</color>");
    w.prepare.MinusWasPressed();
    EXPECT_EQ(w.prepare.selectedAmountOfSoldiers, 5);
    EXPECT_FALSE(w.prepare.minusButton.interactable);
    EXPECT_TRUE(w.prepare.plusButton.interactable);

    // Against three insects the same five are just above 0.45.
    w.prepare.CloseMenu();
    w.prepare.PrepareMenu(&Insects(w, 20, 3));
    // 50 against 60 gives 50 / 110, about 0.4545. The label is Indecisive although the share is
    // below one half.
    EXPECT_EQ(w.prepare.kill_textchanceOfWinning, "<color=orange> Description/Indecisive</color>");
}

TEST(FightPopUp, SentSoldiersFightOnTheNextTurn) {
    FightWorld w;
    w.colony.SetSoldierAnts(12);
    Tile& t = Insects(w, 20, 2);
    w.prepare.PrepareMenu(&t);
    w.prepare.ButtonPress(0);
    // Soldiers leave the colony when they are sent, not when the fight is settled: 12 - 5 = 7.
    EXPECT_EQ(w.colony.SoldierAnts(), 7);
    EXPECT_EQ(t.SoldiersOnTile(), 5);
    EXPECT_EQ(t.tileState(), TileState::Fighting);
    EXPECT_TRUE(t.AntMarkerShown());
    EXPECT_EQ(t.BorderColor(), Constants::GameColors::SelectedTile);
    EXPECT_TRUE(w.Logged("selected amount: 5"));
    EXPECT_TRUE(w.Logged("Started fight on " + t.name()));
    EXPECT_FALSE(w.prepare.gameObject().activeSelf());

    w.map.MasterTurn();
    EXPECT_TRUE(t.IsDone());
    w.fight.PrepareMenu(&t);
    // The target is the full 1 of a victory, not the share of 50 / 90.
    EXPECT_EQ(w.fight.targetSliderValue, 1.f); // 50 against 40
    w.WatchWholeFight();
    w.fight.Back();
    EXPECT_EQ(w.colony.SoldierAnts() + w.colony.DeadSoldierAnts(), 12);
    // Seven stayed at home and a won insect fight brings back at least one, so 8 holds whatever
    // spread is drawn.
    EXPECT_GE(w.colony.SoldierAnts(), 8);
    EXPECT_TRUE(t.Liberated());
    EXPECT_NE(t.tileState(), TileState::Fighting);
}

TEST(FightPopUp, CancelSendsNobody) {
    FightWorld w;
    w.colony.SetSoldierAnts(12);
    Tile& t = Insects(w, 20, 2);
    w.prepare.PrepareMenu(&t);
    w.prepare.ButtonPress(1);
    EXPECT_EQ(w.colony.SoldierAnts(), 12);
    // Sending would have left the border in the SelectedTile colour.
    EXPECT_EQ(t.BorderColor(), Constants::GameColors::AntColor);
    EXPECT_FALSE(w.prepare.gameObject().activeSelf());
}

} // namespace
} // namespace myrmica
