// A game played through the front end's input (SDL mouse events under SDL's dummy video driver,
// the app's input bridge, the scene's UI) is recorded as a driver script, and the driver plays
// the script to the same save.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/InputBridge.h"
#include "core/ControlSource.h"
#include "map/GridBuilder.h"
#include "map/MapMenu.h"
#include "map/Tile.h"
#include "nest/BuildingGridLogic.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "runtime/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/UILayout.h"
#include "scene/GameServices.h"
#include "scene/PlayRecorder.h"
#include "scene/Scenes.h"
#include "sim/DriverOptions.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"
#include "ui/BackToNest.h"
#include "ui/BuildPanel.h"
#include "ui/BuildView.h"
#include "ui/MenuController.h"

namespace myrmica {
namespace {

constexpr rt::Vec2 kWindow{1920.f, 1080.f};

// The game as the app runs it, with a recorder, fed SDL mouse events a frame at a time.
class PlayedGame {
public:
    PlayedGame(const testsupport::TempFolder& folder, std::uint64_t seed) : recorder_(script_, seed) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        sdl_ = SDL_Init(SDL_INIT_VIDEO) == 0;
        GameServices::Options options;
        options.dataDir = folder.path().string();
        options.language = "keys";
        services_ = std::make_unique<GameServices>(options);
        scenes_.SetConfigure([this, seed](rt::Scene& scene) {
            services_->Configure(scene);
            recorder_.Attach(scene);
            scene.random().Seed(seed);
        });
        RegisterScenes(scenes_);
        scenes_.LoadScene(kStartupScene);
        scenes_.ProcessPendingLoad();
        bridge_.SetWindow(kWindow, 1.f);
        for (int i = 0; i < 600 && scenes_.CurrentIndex() != kGameScene; ++i) Frame();
    }
    ~PlayedGame() {
        scenes_.Shutdown();
        if (sdl_) SDL_Quit();
    }

    bool sdl() const { return sdl_; }
    rt::Scene& scene() { return *scenes_.Current(); }
    std::string script() const { return script_.str(); }

    void Frame() {
        rt::Input& input = rt::Input::Of(scene());
        input.SetScreenSize(kWindow);
        for (SDL_Event e; SDL_PollEvent(&e);) bridge_.Handle(e, input);
        scene().Tick(1.f / 60.f);
        if (scenes_.ProcessPendingLoad()) bridge_.CancelAll(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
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
    void Mouse(Uint32 type, rt::Vec2 point) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(point.x);
        e.button.y = static_cast<int>(point.y);
        SDL_PushEvent(&e);
    }

    bool sdl_ = false;
    std::ostringstream script_;
    PlayRecorder recorder_;
    std::unique_ptr<GameServices> services_;
    rt::SceneManager scenes_;
    app::InputBridge bridge_;
};

TEST(RecordReplay, AGamePlayedInTheAppReplaysToTheSameSave) {
    testsupport::TempFolder played, replayed;
    testsupport::SeenAllTutorials(played);
    testsupport::SeenAllTutorials(replayed);
    std::string saved;
    std::string script;
    {
        PlayedGame game(played, 77);
        ASSERT_TRUE(game.sdl()) << SDL_GetError();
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
            game.Frames(30);
            ASSERT_TRUE(game.Click("EventPanelHandler", "endTurnButton"));
        }
        saved = SaveLoad::RecordJson(game.scene());
        script = game.script();
    }
    SCOPED_TRACE(script);
    // The game was played: every order is in the script and two turns went by.
    for (const char* order : {"new-game workers=20", "click ActionBar.layEggButton", "build 6 2 workerbarracks", "map", "tap 16 8",
                              "press sendWorkers", "nest", "click ActionBar.nextTurnButton", "click EventPanelHandler.endTurnButton"})
        EXPECT_NE(script.find(std::string("\n") + order), std::string::npos) << order;
    SaveValues values;
    std::string problem;
    ASSERT_TRUE(SaveLoad::ParseRecord(saved, 0, values, problem)) << problem;
    EXPECT_EQ(values.playerColony.turn, 2);
    const auto head = script.substr(0, script.find('\n'));
    std::string error;
    const sim::DriverOptions options = sim::DriverOptions::Parse(sim::DriverOptions::ScriptOptions(head), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(options.seed, 77u);
    EXPECT_EQ(options.language, "keys");
    const auto replay = testsupport::Play(script + "dump save\n", replayed.path(), options.seed, options.language);
    EXPECT_EQ(replay.err, "");
    EXPECT_EQ(replay.out, saved + "\n");
}

} // namespace
} // namespace myrmica
