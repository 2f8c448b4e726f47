// A game played in the app itself (its window, main loop and input under SDL's dummy video
// driver, fed SDL mouse events) is recorded as a driver script, and myrmica-sim plays the
// recording to the same save.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "core/ControlSource.h"
#include "map/GridBuilder.h"
#include "map/MapMenu.h"
#include "map/Tile.h"
#include "nest/BuildingGridLogic.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "runtime/Scene.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/UILayout.h"
#include "scene/Scenes.h"
#include "support/SimPlay.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"
#include "ui/BackToNest.h"
#include "ui/BuildPanel.h"
#include "ui/BuildView.h"
#include "ui/MenuController.h"

namespace myrmica {
namespace {

constexpr rt::Vec2 kWindow{1280.f, 720.f};

app::AppOptions Recording(const testsupport::TempFolder& folder, std::uint64_t seed) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::AppOptions options;
    options.dataDir = folder.path().string();
    options.language = "keys";
    options.seed = seed;
    options.windowWidth = static_cast<int>(kWindow.x);
    options.windowHeight = static_cast<int>(kWindow.y);
    options.remoteSettings = ""; // none: the test does not go out to the network
    options.recordFile = (folder.path() / "played.txt").string();
    return options;
}

// The app with a recording, its loop run a frame at a time as the main loop runs it, with SDL
// mouse events put in its queue between frames.
class PlayedGame {
public:
    PlayedGame(const testsupport::TempFolder& folder, std::uint64_t seed) : app_(Recording(folder, seed), app::GameApp::Clock::now()) {
        // The start-up scene waits a second of real time before the game scene.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (running_ && app_.sceneIndex() != kGameScene && std::chrono::steady_clock::now() < until) Frame();
        Frames(2);
    }

    // False once the app stopped of itself, or never reached the game.
    bool running() const { return running_ && app_.sceneIndex() == kGameScene; }
    rt::Scene& scene() { return *app_.scene(); }

    void Frame() {
        running_ = running_ && app_.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the game's clock has gone on by `seconds`.
    void Watch(double seconds) {
        const double until = scene().timeExact() + seconds;
        while (running_ && scene().timeExact() < until) Frame();
    }

    // The left button pressed and released on a window point, a frame apart.
    void ClickAt(rt::Vec2 point) {
        Mouse(SDL_MOUSEBUTTONDOWN, point);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, point);
        Frames(2);
    }
    // A click on the middle of a control as the UI lays it out.
    bool Click(const rt::SceneObject* control) {
        if (!control) return false;
        rt::UILayout layout;
        const rt::Vec2 canvas = rt::Canvas::SizeFor(kWindow);
        for (const rt::UILayout::Node& node : layout.Resolve(scene(), canvas))
            if (node.object == control) {
                const rt::Vec2 middle{node.rect.x + node.rect.width / 2.f, node.rect.y + node.rect.height / 2.f};
                ClickAt({middle.x * kWindow.x / canvas.x, middle.y * kWindow.y / canvas.y});
                return true;
            }
        return false;
    }
    // A control as the driver names it ("ActionBar.nextTurnButton").
    bool Click(std::string_view owner, std::string_view field) { return Click(FindControl(scene(), owner, field)); }
    // A control of the open map pop-up.
    bool ClickInPopUp(std::string_view field) {
        const MenuController* menus = MenuController::instance(scene());
        const MapMenu* popUp = menus ? menus->OpenPopUp() : nullptr;
        if (!popUp) return false;
        for (const MapControl& control : popUp->Pressables())
            if (control.field == field) return Click(control.object.get());
        return false;
    }
    // A click where a camera sees a place of the world.
    void ClickOn(const rt::Camera& camera, rt::Vec3 world) {
        const rt::Vec3 at = camera.WorldToScreen(world, kWindow);
        ClickAt({at.x, at.y});
    }

private:
    static void Mouse(Uint32 type, rt::Vec2 point) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(point.x);
        e.button.y = static_cast<int>(point.y);
        SDL_PushEvent(&e);
    }

    app::GameApp app_;
    bool running_ = true;
};

TEST(RecordReplay, AGamePlayedInTheAppReplaysToTheSameSave) {
    testsupport::TempFolder played, replayed;
    testsupport::SeenAllTutorials(played);
    testsupport::SeenAllTutorials(replayed);
    std::string saved;
    {
        PlayedGame game(played, 77);
        ASSERT_TRUE(game.running()) << SDL_GetError();
        // A new colony from the main menu with the panel's first values.
        ASSERT_TRUE(game.Click("MainMenu", "newGameButton"));
        ASSERT_TRUE(game.Click("StartGamePanelController", "startButton"));
        // Two eggs, a worker barracks beside the queen.
        ASSERT_TRUE(game.Click("ActionBar", "layEggButton"));
        ASSERT_TRUE(game.Click("ActionBar", "layEggButton"));
        ASSERT_TRUE(game.Click(&game.scene().FindObjectOfType<BuildView>(true)->gameObject()));
        BuildingGridLogic& grid = *BuildingGridLogic::instance(game.scene());
        game.ClickOn(*rt::Camera::Main(game.scene()), grid.FindCellByName("6 2")->WorldPosition());
        const BuildPanel* panel = grid.buildPanel ? grid.buildPanel->GetComponent<BuildPanel>() : nullptr;
        ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy()) << "the build panel did not open";
        for (const BuildPanel::Entry& e : panel->entries) {
            if (e.kind == RoomType::workerbarracks) {
                ASSERT_TRUE(game.Click(&e.button->gameObject()));
            }
        }
        // Ten workers explore the tile beside home.
        BackToNest& switcher = *BackToNest::instance(game.scene());
        ASSERT_TRUE(game.Click(switcher.buttonGroup->Find("NestMapControl/mapButton")));
        const Tile* tile = GridBuilder::instance(game.scene())->TileAt(17 * 16 + 8);
        game.ClickOn(*switcher.mapCamera.get(), tile->gameObject().WorldPosition());
        ASSERT_TRUE(game.ClickInPopUp("sendWorkers"));
        ASSERT_TRUE(game.Click(switcher.backButton.get()));
        // Two turns, each looked at for a while.
        for (int turn = 0; turn < 2; ++turn) {
            ASSERT_TRUE(game.Click("ActionBar", "nextTurnButton"));
            game.Watch(0.5);
            ASSERT_TRUE(game.Click("EventPanelHandler", "endTurnButton"));
        }
        ASSERT_TRUE(game.running());
        saved = SaveLoad::RecordJson(game.scene());
    }
    std::ifstream file(played.path() / "played.txt");
    std::stringstream recorded;
    recorded << file.rdbuf();
    const std::string script = recorded.str();
    SCOPED_TRACE(script);
    // The game was played: every order is in the script and two turns went by.
    for (const char* order : {"new-game workers=20", "click ActionBar.layEggButton", "build 6 2 workerbarracks", "map", "tap 16 8",
                              "press sendWorkers", "nest", "click ActionBar.nextTurnButton", "click EventPanelHandler.endTurnButton"})
        EXPECT_NE(script.find(std::string("\n") + order), std::string::npos) << order;
    SaveValues values;
    std::string problem;
    ASSERT_TRUE(SaveLoad::ParseRecord(saved, 0, values, problem)) << problem;
    EXPECT_EQ(values.playerColony.turn, 2);
    // The recording names its own seed and language: the driver is given nothing else.
    replayed.Write("replay.txt", script + "dump save\n");
    const testsupport::ProcessRun replay =
        testsupport::RunSim({"--data-dir", replayed.path().string(), (replayed.path() / "replay.txt").string()}, "");
    EXPECT_TRUE(replay.exited && replay.status == 0) << replay.err;
    EXPECT_EQ(replay.err, "");
    EXPECT_EQ(replay.out, saved + "\n");
}

} // namespace
} // namespace myrmica
