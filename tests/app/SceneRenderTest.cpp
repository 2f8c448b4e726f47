#include <gtest/gtest.h>

#include "app/SoftwarePainting.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/render/Camera.h"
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
        {"5 3", RoomType::workerbarracks}, {"7 3", RoomType::soldierbarracks}, {"6 2", RoomType::nursery},
        {"4 3", RoomType::materialstorage}, {"8 3", RoomType::dronebarracks}, {"5 2", RoomType::mushroomfarm},
        {"7 2", RoomType::licefarm},        {"8 4", RoomType::cemetery},      {"4 4", RoomType::maintenance},
        {"9 3", RoomType::guardpost},       {"6 1", RoomType::scouts},        {"3 3", RoomType::foodstorage},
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
    EXPECT_TRUE(ShowsExactly("40 material · 10 workers"));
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
        EXPECT_GT(up.z, -1e-3f) << "no ant walks upside down";
        EXPECT_NEAR(up.y, 0.f, 1e-3f) << "every ant lies in the nest's plane";
    }
}

} // namespace
