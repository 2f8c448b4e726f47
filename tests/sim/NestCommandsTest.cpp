// The driver's build command: the build view, a tap on a cell, the build panel's control.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/PlayerColonyController.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/RectTransform.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"
#include "ui/BuildPanel.h"
#include "ui/BuildView.h"
#include "ui/ErrorPopUpControl.h"
#include "ui/GUILink.h"

namespace myrmica::sim {
namespace {

struct NestDriver {
    NestDriver() : driver(Options(folder), out, err) {}
    static DriverOptions Options(const testsupport::TempFolder& f) {
        testsupport::SeenAllTutorials(f);
        DriverOptions o;
        o.dataDir = f.path().string();
        o.language = "keys";
        return o;
    }
    // The nest screen of a new game with plenty to build with.
    void ShowNest() {
        EXPECT_EQ(Run("new-game workers=60 material=30"), "");
        driver.AdvanceFrames(1);
    }
    std::string Run(const std::string& line) {
        err.str("");
        out.str("");
        driver.Execute(Command::Parse(line, ++lineNumber));
        return err.str();
    }
    BuildLogic& rooms() { return *BuildLogic::instance(driver.scene()); }
    BuildingGridLogic& grid() { return *BuildingGridLogic::instance(driver.scene()); }

    testsupport::TempFolder folder;
    std::ostringstream out, err;
    Driver driver;
    int lineNumber = 0;
};

TEST(BuildCommand, RefusedWithoutTheNestOrAnOfferedCellAndMalformedWords) {
    NestDriver d;
    EXPECT_NE(d.Run("build 6 2 workerbarracks").find("refused: the nest's build view is not available"), std::string::npos);
    d.ShowNest();
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"build 0 0 workerbarracks", "refused: cell 0 0 is not on offer"},
        {"build 6 3 workerbarracks", "refused: cell 6 3 is not on offer"},
        {"build 14 0 workerbarracks", "refused: the nest has no cell 14 0"},
        {"build 6 2 queen", "build knows no room kind queen"},
        {"build 6 2", "build takes a cell's column and row"},
        {"build six 2 nursery", "whole numbers"},
    };
    for (const Case& c : cases) EXPECT_NE(d.Run(c.line).find(c.says), std::string::npos) << c.line;
    // A panel over the nest takes the tap (the game-over screen's control once reloaded the
    // scene under the command): the player closes it first.
    EXPECT_EQ(d.Run("open NestMaintenance"), "");
    EXPECT_NE(d.Run("build 6 2 workerbarracks").find("refused: the NestMaintenance panel is open over the nest"), std::string::npos);
    EXPECT_TRUE(d.rooms().roomsWithCounter.empty());
    EXPECT_EQ(d.rooms().roomCounter, 0);
}

TEST(BuildCommand, BuildsOnAnOfferedCellAndTheSaveShowsTheNest) {
    NestDriver d;
    d.ShowNest();
    EXPECT_EQ(d.Run("build 6 2 workerbarracks"), "");
    ASSERT_EQ(d.rooms().roomsWithCounter.size(), 1u);
    EXPECT_EQ(d.rooms().roomsWithCounter[0].name, "6 2");
    EXPECT_EQ(d.rooms().roomsWithCounter[0].turnsUntilFinished, 2);
    EXPECT_FALSE(d.grid().buildPanel->activeSelf()) << "the panel closes once the room is started";
    EXPECT_TRUE(d.driver.scene().FindObjectOfType<BuildView>(true)->IsOpen());

    EXPECT_NE(d.Run("build 6 2 nursery").find("refused: cell 6 2 is not on offer"), std::string::npos)
        << "a construction site is no longer on offer";

    // Too little material for a drone chamber: the order is given and the error pop-up says so.
    const bool leftTaken = std::any_of(d.grid().MBs.begin(), d.grid().MBs.end(), [](const BuildCell& c) { return c.name == "5 3"; });
    EXPECT_EQ(d.Run(leftTaken ? "build 7 3 dronebarracks" : "build 5 3 dronebarracks"), "");
    EXPECT_EQ(d.rooms().roomsWithCounter.size(), 1u);
    EXPECT_TRUE(GUILink::instance(d.driver.scene())->errorMessageHandler->gameObject().activeSelf());
    // The panel stays open with the kinds the colony cannot pay for greyed.
    ASSERT_TRUE(d.grid().buildPanel->activeSelf());
    for (const BuildPanel::Entry& e : d.grid().buildPanel->GetComponent<BuildPanel>()->entries) {
        // 50 workers and 20 material left, the new colony's food, no soldiers, lice or mushrooms.
        const bool affordable = e.kind != RoomType::dronebarracks && e.kind != RoomType::mushroomfarm && e.kind != RoomType::licefarm &&
                                e.kind != RoomType::guardpost;
        EXPECT_EQ(e.look->alpha == 1.f, affordable) << RoomTypeName(e.kind);
        EXPECT_TRUE(e.button->IsInteractable()) << RoomTypeName(e.kind);
    }

    d.Run("dump save");
    const std::string save = d.out.str();
    const auto colony = save.find("\"playerColony\":");
    const auto counter = save.find("\"roomCounter\":1,\"roomsWithCounter\":[{\"isObstacle\":false,\"roomType\":0,"
                                   "\"turnsUntilFinished\":2,\"isActive\":false,\"name\":\"6 2\"}],\"MBs\":[{\"isObstacle\":false,"
                                   "\"roomType\":16,\"turnsUntilFinished\":0,\"isActive\":true,\"name\":\"6 3\"}");
    const auto eggs = save.find("\"eggline\":");
    ASSERT_NE(counter, std::string::npos) << save;
    EXPECT_LT(colony, counter);
    EXPECT_LT(counter, eggs);
}

// The build panel opens on the half of the screen away from the picked cell, so the player
// sees where the room will go.
TEST(BuildCommand, ThePanelOpensAwayFromThePickedCell) {
    NestDriver d;
    EXPECT_EQ(d.Run("new-game workers=60 material=5"), "");
    d.driver.AdvanceFrames(1);
    rt::Scene& scene = d.driver.scene();
    const rt::Vec2 screen = rt::Input::Of(scene).screenSize();
    std::set<bool> sides;
    for (const char* name : {"5 3", "7 3", "5 4", "7 4", "6 2"}) {
        if (std::any_of(d.grid().MBs.begin(), d.grid().MBs.end(), [&](const BuildCell& c) { return c.name == name; })) continue;
        // Too little material: the order fails and the panel stays open.
        const std::string cell = name;
        EXPECT_EQ(d.Run("build " + cell + " dronebarracks"), "") << name;
        ASSERT_TRUE(d.grid().buildPanel->activeSelf()) << name;
        const float cellX = rt::Camera::Main(scene)->WorldToScreen(d.grid().FindCellByName(name)->WorldPosition(), screen).x;
        const bool cellOnTheRight = cellX > screen.x * 0.5f;
        const auto* rect = d.grid().buildPanel->GetComponent<rt::RectTransform>();
        EXPECT_EQ(rect->anchorMin.x, cellOnTheRight ? 0.f : 1.f) << name;
        EXPECT_EQ(rect->pivot.x, rect->anchorMin.x) << name;
        const rt::SceneObject* marker = d.grid().buildPanel->GetComponent<BuildPanel>()->pickedMarker.get();
        ASSERT_TRUE(marker && marker->activeSelf()) << name;
        EXPECT_EQ(marker->WorldPosition(), d.grid().FindCellByName(name)->WorldPosition()) << "the picked cell is marked";
        sides.insert(cellOnTheRight);
    }
    EXPECT_EQ(sides.size(), 2u) << "cells on both halves were picked";
    d.grid().buildPanel->GetComponent<BuildPanel>()->Close();
    EXPECT_FALSE(d.grid().buildPanel->GetComponent<BuildPanel>()->pickedMarker->activeSelf()) << "the mark goes with the panel";
}

} // namespace
} // namespace myrmica::sim
