/*
 * Builds the whole game scene in memory and checks that its panels and end screens follow the
 * state of the game. Every test makes its own PanelsScene, drives it through the game logic, the
 * model, the settings or button clicks, and then reads label texts and active flags. Food and turn
 * changes are read straight after the call; the end screens are read after a tick or an explicit
 * GameScreenView refresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameLogic.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "core/ScoreSaver.h"
#include "core/Turn.h"
#include "events/EventPanelHandler.h"
#include "runtime/DataFolder.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"
#include "scene/GameScene.h"
#include "support/TempFolder.h"
#include "ui/EndScreenView.h"
#include "ui/GUILink.h"
#include "ui/GameScreenView.h"
#include "ui/ResourcebarController.h"
#include "ui/SeasonsBar.h"

namespace myrmica {
namespace {

// The game scene as built (terms show as their keys).
struct PanelsScene {
    // Both services are registered before the scene is built, so whatever the build creates can
    // already find them. The lookups come last because they need the finished scene.
    PanelsScene() {
        scene.SetService<rt::SettingsStore>(&settings);
        scene.SetService<rt::DataFolder>(&dataFolder);
        BuildGameScene(scene);
        scene.Tick(kFrame);
        colony = PlayerColonyController::Instance(scene);
        model = GameScreenModel::instance(scene);
        logic = GameLogic::instance(scene);
        link = GUILink::instance(scene);
        view = scene.FindObjectOfType<EndScreenView>();
    }
    // Kept out of the constructor because the score board test presses menu buttons and needs no
    // running game.
    void StartGame() {
        logic->StartGame(false);
        scene.Tick(kFrame);
    }
    static constexpr float kFrame = 1.f / 60;

    // Declaration order matters: dataFolder is opened on folder's path, and the scene holds plain
    // pointers to settings and dataFolder, so it is declared after them and destroyed before them.
    rt::MemorySettingsStore settings;
    testsupport::TempFolder folder; // closing the end-of-turn panel saves the game here
    rt::DataFolder dataFolder = rt::DataFolder::Open(folder.path().string(), {});
    rt::Scene scene;
    // These point into the scene, which owns the objects; they are null until the constructor body
    // has built it.
    PlayerColonyController* colony = nullptr;
    GameScreenModel* model = nullptr;
    GameLogic* logic = nullptr;
    GUILink* link = nullptr;
    EndScreenView* view = nullptr;
};

TEST(PanelsScene, ATurnOpensThePanelAndItsButtonClosesIt) {
    PanelsScene w;
    w.StartGame();
    auto* bar = ResourcebarController::Instance(w.scene);
    ASSERT_FALSE(bar->IsTemporaryInstance());
    w.colony->SetFoodCarbon(120);
    // No tick lies between the setter and this check, so setting the food must itself bring the
    // label up to date.
    EXPECT_EQ(bar->chd->text, "120/150");

    EventPanelHandler* panel = w.link->eventPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->eventPanelCanvas->activeInHierarchy());
    w.logic->NextTurn();
    EXPECT_TRUE(panel->eventPanelCanvas->activeInHierarchy());
    EXPECT_FALSE(panel->eventDescribtion->text.empty());
    auto* seasons = w.scene.FindObjectOfType<SeasonsBar>();
    // No localization service is set, so "Description/Year" is the bare key, followed by the
    // number of the first year.
    EXPECT_EQ(seasons->seasonText->text, Turn::GetCurrentSeasonName(w.scene) + ", Description/Year: 1");

    EXPECT_TRUE(panel->endTurnButton->Click());
    EXPECT_FALSE(panel->eventPanelCanvas->activeInHierarchy());
    EXPECT_EQ(panel->storageText->text, "EventPanel/StorageUnchanged");
    // The second check also catches failed lookups that were logged below the error level.
    for (const rt::LogEntry& e : w.scene.log().Entries()) {
        EXPECT_NE(e.level, rt::LogLevel::Error) << e.text;
        EXPECT_EQ(e.text.find("No instance of"), std::string::npos) << e.text;
    }
}

TEST(PanelsScene, GameOverShowsCauseYearsAndANewBest) {
    PanelsScene w;
    w.StartGame();
    w.colony->SetScore(250);
    w.logic->GameOverScreen(1);
    // Applies the model to the views at once, without running a frame.
    GameScreenView::RefreshIn(w.scene);
    ASSERT_TRUE(w.link->gameOverScreen->activeInHierarchy());
    EXPECT_EQ(w.view->gameOverTitle->text, "GameOver/NestCollapsed1");
    EXPECT_EQ(w.link->gameOverAddDescribtion->text, "GameOver/MaintenanceInfo");
    // The settings start without scores, so 250 takes rank 0: the label gains its second line and
    // the score is stored.
    EXPECT_EQ(w.view->gameOverScore->text, "250\nEndScreen/NewBest");
    EXPECT_EQ(ScoreSaver::StoredScore(w.scene, 0), 250);
}

TEST(PanelsScene, WinScreenComparesWithoutStoringAndClosesIntoTheGame) {
    PanelsScene w;
    // With 900 stored as the best, 400 would come second. Rank 1 still reading 0 at the end shows
    // that the win screen stored nothing.
    w.settings.SetInt(ScoreSaver::RankKey(0), 900);
    w.StartGame();
    w.colony->SetScore(400);
    w.model->winScreenShown = true;
    w.scene.Tick(PanelsScene::kFrame);
    ASSERT_TRUE(w.link->winScreen->activeInHierarchy());
    EXPECT_EQ(w.view->winScore->text, "400");
    w.view->CloseWinScreen();
    w.scene.Tick(PanelsScene::kFrame);
    EXPECT_FALSE(w.link->winScreen->activeInHierarchy());
    EXPECT_FALSE(w.model->winScreenShown);
    EXPECT_EQ(ScoreSaver::StoredScore(w.scene, 0), 900);
    EXPECT_EQ(ScoreSaver::StoredScore(w.scene, 1), 0);
}

TEST(PanelsScene, BoardAndStatisticsFillWhenOpened) {
    PanelsScene w;
    w.settings.SetInt(ScoreSaver::RankKey(0), 500);
    w.settings.SetInt(ScoreSaver::RankKey(1), 300);
    // Gives null for a missing object as well as for a missing button, so the ASSERT before each
    // click fails cleanly.
    const auto menuButton = [&w](const char* name) {
        rt::SceneObject* o = w.scene.Find(std::string("MenuCanvas/mainMenu/EndScreenEntries/") + name);
        return o ? o->GetComponent<rt::Button>() : nullptr;
    };
    ASSERT_NE(menuButton("highScoresButton"), nullptr);
    ASSERT_TRUE(menuButton("highScoresButton")->Click());
    // The array counts from 0 and the labels from 1. Only two ranks are stored, so index 4 shows
    // "5:" with the key for an empty entry.
    EXPECT_EQ(w.view->hscores[0]->text, "1: 500 Points");
    EXPECT_EQ(w.view->hscores[1]->text, "2: 300 Points");
    EXPECT_EQ(w.view->hscores[4]->text, "5: Tile/Empty");

    ASSERT_NE(menuButton("statisticsButton"), nullptr);
    ASSERT_TRUE(menuButton("statisticsButton")->Click());
    EXPECT_EQ(w.view->workers->text, "0");
    EXPECT_TRUE(w.view->prot->gameObject().activeInHierarchy());
}

} // namespace
} // namespace myrmica
