/*
 * Plays the preparation and live fight screens through their controls and checks their captions,
 * visibility and effect on the colony's soldiers. Controls are found by owner and field name, so
 * the tests press and read what a player would. Two tests build only the fight screens over a
 * small map, while the last runs a whole session by text commands. In a fight the order matters:
 * soldiers are sent from the preparation screen, a turn passes, and only then is the live screen
 * prepared for the same tile.
 */
#include <gtest/gtest.h>

#include "combat/FightPopUp.h"
#include "combat/LiveFightPopUp.h"
#include "map/GridBuilder.h"
#include "map/MapWorld.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "scene/FightScreens.h"
#include "scene/UiKit.h"
#include "sim/PlayerControls.h"
#include "sim/UiDump.h"
#include "support/SimPlay.h"
#include "ui/MenuController.h"

namespace myrmica {
namespace {

using sim::PressControl;

// Gives null both when the control is not found and when it has no label, so callers must check.
const rt::Label* LabelOf(rt::Scene& scene, std::string_view owner, std::string_view field) {
    const rt::SceneObject* o = FindControl(scene, owner, field);
    return o ? o->GetComponentInChildren<rt::Label>(true) : nullptr;
}

std::string TextOf(rt::Scene& scene, std::string_view owner, std::string_view field) {
    const rt::Label* label = LabelOf(scene, owner, field);
    return label ? label->text : std::string("<none>");
}

// Insects of difficulty 10 on the tile.
void PutInsects(TileContent& c, int count) {
    c.tileState = TileState::HasEnemy;
    c.tileHasEnemy = true;
    c.tileEnemyDifficulty = 10;
    c.tileEnemyCount = count;
}

// The map with the fight screens built on a canvas of its own.
struct FightMap {
    // Members are initialised in this order and each needs the one before: the canvas is created
    // in this world's scene, and the pop-ups are built on the canvas.
    testing::MapWorld w;
    rt::SceneObject& canvas = [this]() -> rt::SceneObject& {
        // Preparing the grid here has it ready before the pop-ups are built and before a test
        // edits a tile.
        w.grid.PrepareGrid(false);
        auto& c = w.scene.CreateObject("GameCanvas");
        c.AddComponent<rt::Canvas>();
        return c;
    }();
    const FightPopUps popups = BuildFightPopUps(canvas);
};

// False covers both a hidden control and one that is not found.
bool Shown(rt::Scene& scene, std::string_view owner, std::string_view field) {
    const rt::SceneObject* o = FindControl(scene, owner, field);
    return o && o->activeInHierarchy();
}

// Prepared, fought and fled by pressing the screens' controls by their field names.
TEST(FightScreens, AFightIsPlayedThroughItsControls) {
    FightMap m;
    testing::MapWorld& w = m.w;
    const FightPopUps& popups = m.popups;
    // Strength 10 matches the insects' difficulty, so ten soldiers against ten insects come out as
    // indecisive below.
    w.colony.SetSoldierStrength(10);
    w.colony.SetSoldierAnts(20);
    Tile& t = w.Edit(14, 8, [](TileContent& c) {
        PutInsects(c, 10);
        c.contentFallback = "Bee!";
    });

    popups.preparation.PrepareMenu(&t);
    EXPECT_EQ(TextOf(w.scene, "FightPopUp", "amountofSoldiers"), "5");
    // The count opens at its lowest step of 5, so minus is refused and one plus leads to 10.
    EXPECT_EQ(PressControl(w.scene, "FightPopUp", "minusButton").kind, sim::Outcome::Kind::Refused);
    EXPECT_EQ(PressControl(w.scene, "FightPopUp", "plusButton").kind, sim::Outcome::Kind::Done);
    EXPECT_EQ(TextOf(w.scene, "FightPopUp", "amountofSoldiers"), "10");
    EXPECT_EQ(TextOf(w.scene, "FightPopUp", "kill_textchanceOfWinning"), "<color=orange> Description/Indecisive</color>");
    EXPECT_EQ(PressControl(w.scene, "FightPopUp", "sendSoldiersButton").kind, sim::Outcome::Kind::Done);
    // Soldiers leave the colony's count as soon as they are sent: 20 - 10 = 10.
    EXPECT_EQ(w.colony.SoldierAnts(), 10);
    EXPECT_FALSE(Shown(w.scene, "FightPopUp", "sendSoldiersButton"));

    w.map.MasterTurn();
    popups.live.PrepareMenu(&t);
    EXPECT_TRUE(Shown(w.scene, "LiveFightPopUp", "startFightButton"));
    EXPECT_FALSE(Shown(w.scene, "LiveFightPopUp", "fleeButton"));
    EXPECT_EQ(TextOf(w.scene, "LiveFightPopUp", "enemyFighting"), "10");
    EXPECT_EQ(PressControl(w.scene, "LiveFightPopUp", "startFightButton").kind, sim::Outcome::Kind::Done);
    EXPECT_FALSE(Shown(w.scene, "LiveFightPopUp", "cancelButton"));
    // Two seconds of frames: long enough for fleeing to be offered, and short enough that the
    // fight is still undecided.
    for (int frame = 0; frame < 120; ++frame) w.scene.Tick(1.f / 60.f);
    EXPECT_TRUE(Shown(w.scene, "LiveFightPopUp", "fleeButton"));
    EXPECT_NE(sim::DumpUi(w.scene).find("\"LiveFightPopUp.fleeButton\":{\"shown\":true,\"interactable\":true"), std::string::npos);
    EXPECT_EQ(PressControl(w.scene, "LiveFightPopUp", "fleeButton").kind, sim::Outcome::Kind::Done);
    EXPECT_EQ(TextOf(w.scene, "LiveFightPopUp", "sliderText"), "<color=orange>Fled</color>");
    EXPECT_TRUE(Shown(w.scene, "LiveFightPopUp", "soldiersLost"));
    EXPECT_EQ(PressControl(w.scene, "LiveFightPopUp", "cancelButton").kind, sim::Outcome::Kind::Done);
    EXPECT_FALSE(Shown(w.scene, "LiveFightPopUp", "cancelButton"));
    // The survivors are back by now, so living and dead must add up to the original 20, with
    // nobody lost or counted twice.
    EXPECT_EQ(w.colony.SoldierAnts() + w.colony.DeadSoldierAnts(), 20);
    EXPECT_GT(w.colony.DeadSoldierAnts(), 0);
}

// The send caption reads as large as the game's other main controls; only the refusal's longer
// text is set smaller.
TEST(FightScreens, TheSendCaptionHasTheMainControlsSizeUnlessRefused) {
    FightMap m;
    testing::MapWorld& w = m.w;
    const FightPopUps& popups = m.popups;
    Tile& t = w.Edit(14, 8, [](TileContent& c) { PutInsects(c, 1); });
    const auto captionSize = [&w] {
        const rt::Label* label = LabelOf(w.scene, "FightPopUp", "sendSoldiersButton");
        // A missing label gives 0, which would pass the "smaller than full" check below; the check
        // for more than 0 rules that out.
        return label ? label->fontSize : 0.f;
    };
    const float full = kit::PrimaryButton().fontSize;
    w.colony.SetSoldierAnts(20);
    popups.preparation.PrepareMenu(&t);
    EXPECT_EQ(captionSize(), full);
    // The same screen is prepared again with too few soldiers, so the caption must change size on
    // an object that already exists.
    w.colony.SetSoldierAnts(2);
    popups.preparation.PrepareMenu(&t);
    EXPECT_LT(captionSize(), full);
    EXPECT_GT(captionSize(), 0.f);
}

// The set-up card shows the insect the fight will show, not one picture for every enemy.
TEST(FightScreens, TheSetUpCardShowsTheInsectTheFightShows) {
    testsupport::Session s(5);
    s.Run("new-game workers=40 protein=300 material=40");
    s.Run("map");
    rt::Scene& scene = s.driver.scene();
    const LiveFightPopUp* fight = MenuController::instance(scene)->fightMenu.get();
    ASSERT_NE(fight, nullptr);
    // Points at the fight screen's own pictures, so the card is compared with what the fight would
    // really use.
    const std::pair<const char*, const rt::Picture*> insects[] = {
        {"Bee!", &fight->sp_bee}, {"Spider!", &fight->sp_spider}, {"Bug!", &fight->sp_bug}};
    for (const auto& [insect, expected] : insects) {
        // Tiles are stored 17 to a column, so column 14, row 8 is index 17 * 14 + 8 = 246, the
        // same tile that is tapped below.
        Tile& t = *GridBuilder::instance(scene)->TileAt(17 * 14 + 8);
        TileContent c = t.Content();
        PutInsects(c, 1);
        c.contentFallback = insect;
        t.SetContent(c);
        s.Run("tap 14 8");
        s.Run("wait 0.1");
        const rt::SceneObject* send = FindControl(scene, "FightPopUp", "sendSoldiersButton");
        ASSERT_TRUE(send && send->activeInHierarchy()) << insect << s.err.str();
        const rt::SceneObject* picture = send->parent()->Find("TilePicture/Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetComponent<rt::Image>()->picture, *expected) << insect;
        // Closed again so that the next insect's tap starts from the map.
        s.Run("close");
    }
}

} // namespace
} // namespace myrmica
