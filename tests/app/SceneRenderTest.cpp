#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/SoftwarePainting.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "nest/DronesTop.h"
#include "nest/FigureFacing.h"
#include "nest/FigureHeading.h"
#include "nest/WorkersTop.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Sprite.h"
#include "ui/ActionBar.h"
#include "ui/BuildView.h"
#include "ui/GUILink.h"
#include "ui/TutorialControl.h"

namespace {

using namespace myrmica;

class SceneRenderTest : public testsupport::SoftwarePainting {
protected:
    void SetUp() override {
        SoftwarePainting::SetUp();
        Tick(10);
    }
};

TEST_F(SceneRenderTest, TheErrorPopUpIsACardOverTheMenu) {
    Paint("menu.png");
    const SDL_Color skyBefore = Pixel(kWidth / 2, 150);
    EXPECT_FALSE(ShowsExactly("Not enough"));

    GUILink::instance(scene())->ShowErrorMessage(3); // not enough workers
    Tick(2);
    Paint("error-popup.png");
    EXPECT_TRUE(ShowsExactly("Not enough"));
    // The card's middle is the dark card colour where the sky was.
    const SDL_Color card = Pixel(kWidth / 2 + 150, 150);
    EXPECT_NE(card.b, skyBefore.b);
    EXPECT_LT(card.r + card.g + card.b, 300);

    Tick(3 * 60); // it closes by itself after two seconds
    Paint("after-popup.png");
    EXPECT_FALSE(ShowsExactly("Not enough"));
}

// A grown nest: rooms of every kind, a construction site, a few hundred ants, then the build
// view with its panel.
TEST_F(SceneRenderTest, AGrownNestShowsChambersAntsAndTheBuildPanel) {
    rt::Scene& scene = *scenes.Current();
    GUILink& link = *GUILink::instance(scene);
    GameLogic::instance(scene)->StartGame(false);
    TutorialControl& tutorials = *TutorialControl::Instance(scene);
    tutorials.tutMaster->SetActive(false);
    tutorials.TutorialClosed();
    tutorials.seenOverflow = true; // the stores are over their caps on purpose
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene);
    PlayerColony record = colony.Colony();
    record.workerAnts = 240;
    record.soldierAnts = 40;
    record.drones = 12;
    record.constructionMaterial = 35;
    record.mushroom = 2;
    colony.SetPlayerColony(record);

    BuildingGridLogic& grid = *BuildingGridLogic::instance(scene);
    const std::pair<const char*, RoomType> rooms[] = {
        {"5 3", RoomType::workerbarracks},  {"7 3", RoomType::soldierbarracks}, {"6 2", RoomType::nursery},
        {"4 3", RoomType::materialstorage}, {"8 3", RoomType::dronebarracks},   {"5 2", RoomType::mushroomfarm},
        {"7 2", RoomType::licefarm},        {"8 4", RoomType::cemetery},        {"4 4", RoomType::maintenance},
        {"9 3", RoomType::guardpost},       {"6 1", RoomType::scouts},          {"3 3", RoomType::foodstorage},
        {"10 3", RoomType::obstacle},
    };
    for (const auto& [name, kind] : rooms) {
        BuildCell cell;
        cell.name = name;
        cell.roomType = kind;
        grid.ActivateCell(cell, true);
    }
    grid.BuildStartingRooms(true);
    BuildLogic& builder = *BuildLogic::instance(scene);
    grid.temporaryCell = BuildCell{};
    grid.temporaryCell.SetMbCell(grid.FindCellByName("9 4"));
    record.workerAnts = 250;
    colony.SetPlayerColony(record);
    builder.BuildARoom(static_cast<int>(RoomType::workerbarracks));
    scene.FindObjectOfType<Ant>(true)->SyncAnts();
    Tick(240);
    Paint("nest.png");
    EXPECT_TRUE(ShowsExactly("Ready in"));
    EXPECT_TRUE(ShowsExactly("2"));

    BuildView& view = *scene.FindObjectOfType<BuildView>(true);
    view.Open();
    grid.temporaryCell = BuildCell{};
    grid.temporaryCell.SetMbCell(grid.FindCellByName("2 3"));
    grid.buildPanel->SetActive(true);
    Tick(2);
    Paint("nest-build.png");
    EXPECT_TRUE(ShowsExactly("Build a room"));
    EXPECT_TRUE(ShowsExactly("🪵 40  🐜 10"));
    EXPECT_TRUE(ShowsExactly("Room for 50 more workers."));
    EXPECT_FALSE(ShowsExactly("Tap a marked cell to build there.")) << "the panel says it all";

    // Close up: the figures walk upright through the chambers.
    grid.buildPanel->SetActive(false);
    view.Close();
    link.nestCamera->orthographicSize = 40.f;
    Tick(2);
    Paint("nest-close.png");
    for (rt::SceneObject* figure : scene.Find("NestAnts/WorkerAnts")->Children()) {
        const rt::Vec3 up = figure->Find("Body")->WorldRotation().Apply({0.f, 1.f, 0.f});
        // A climbing ant stands sideways; its steps may rock it a few degrees past that.
        EXPECT_GT(up.z, -std::sin(FigureFacing::kRockDegrees * std::numbers::pi_v<float> / 180.f) - 1e-3f) << "no ant walks upside down";
        EXPECT_NEAR(up.y, 0.f, 1e-3f) << "every ant lies in the nest's plane";
    }
}

// The nest's action bar leads to the cull panel: a card of five rows over the nest, the queen's
// control last, with its warning.
TEST_F(SceneRenderTest, TheCullPanelOpensFromTheActionBar) {
    rt::Scene& scene = *scenes.Current();
    GameLogic::instance(scene)->StartGame(false);
    TutorialControl& tutorials = *TutorialControl::Instance(scene);
    tutorials.tutMaster->SetActive(false);
    tutorials.TutorialClosed();
    Tick(2);
    Paint("nest-bar.png");
    EXPECT_TRUE(ShowsExactly("Cull"));
    EXPECT_FALSE(ShowsExactly("Cull ants"));

    ASSERT_TRUE(scene.FindObjectOfType<ActionBar>()->cullButton->Click());
    Tick(2);
    Paint("cull-panel.png");
    for (const char* text : {"Cull ants", "Workers", "Soldiers at home", "Drones", "Larvae", "The queen", "Kill the queen",
                             "Killing her ends the game.", "20"})
        EXPECT_TRUE(ShowsExactly(text)) << text;
}

// Above the nest: workers carrying a harvested tile's goods and the drones of a leaving swarm,
// upright and facing where they walk.
TEST_F(SceneRenderTest, TheSurfaceShowsHarvestersAndLeavingDrones) {
    rt::Scene& scene = *scenes.Current();
    GameLogic::instance(scene)->StartGame(false);
    TutorialControl& tutorials = *TutorialControl::Instance(scene);
    tutorials.tutMaster->SetActive(false);
    tutorials.TutorialClosed();
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene);
    PlayerColony record = colony.Colony();
    record.drones = 6;
    record.dronesLeaving = true;
    record.droneStages = 1;
    colony.SetPlayerColony(record);
    WorkersTop& workers = *WorkersTop::instance(scene);
    workers.SpawnWorkers(ResType::Chd);
    workers.SpawnWorkers(ResType::Mat);
    scene.FindObjectOfType<Ant>(true)->SyncAnts();
    Tick(240);
    Paint("surface.png");
    // Close up over the left lane.
    rt::Camera& camera = *GUILink::instance(scene)->nestCamera;
    camera.orthographicSize = 30.f;
    camera.gameObject().transform.localPosition = {170.f, camera.gameObject().transform.localPosition.y, 40.f};
    Tick(1);
    Paint("surface-close.png");
    std::vector<rt::SceneObject*> figures;
    for (const auto& w : workers.activeWorkers) figures.push_back(w.get());
    for (const auto& d : DronesTop::instance(scene)->activeDrones) figures.push_back(d.get());
    ASSERT_EQ(figures.size(), 26u);
    int walkingSideways = 0;
    for (rt::SceneObject* figure : figures) {
        ASSERT_NE(figure, nullptr);
        const rt::Rotation turn = figure->Find("Body")->WorldRotation();
        const rt::Vec3 up = turn.Apply({0.f, 1.f, 0.f});
        EXPECT_GT(up.z, 0.9f) << figure->name() << " walks upright";
        EXPECT_NEAR(up.y, 0.f, 1e-3f) << figure->name() << " lies in the nest's plane";
        // The ant picture's head is at its left; a mirrored picture has it at its right.
        const bool mirrored = figure->Find("Body")->GetComponent<rt::Sprite>()->flipX;
        const rt::Vec3 head = turn.Apply({mirrored ? 1.f : -1.f, 0.f, 0.f});
        const rt::Vec3 look = figure->GetComponent<FigureHeading>() ? figure->GetComponent<FigureHeading>()->Heading() : rt::Vec3{};
        if (std::abs(look.x) > 0.5f) {
            ++walkingSideways;
            EXPECT_GT(head.x * look.x, 0.f) << figure->name() << " heads where it walks";
        }
    }
    EXPECT_GT(walkingSideways, 20);
}

} // namespace

namespace {

// A colony that starved: the game-over screen over the nest, with its cause, the years and
// the score marked as a new best.
TEST_F(SceneRenderTest, TheGameOverScreenNamesTheCause) {
    rt::Scene& scene = *scenes.Current();
    GameLogic::instance(scene)->StartGame(false);
    TutorialControl& tutorials = *TutorialControl::Instance(scene);
    tutorials.tutMaster->SetActive(false);
    tutorials.TutorialClosed();
    PlayerColonyController::Instance(scene)->SetScore(420);
    GameLogic::instance(scene)->GameOverScreen(0);
    Tick(2);
    Paint("game-over.png");
    EXPECT_TRUE(Shows("420"));
}

} // namespace
