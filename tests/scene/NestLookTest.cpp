// The player's nest as built: tunnels drawn whole, and a grown colony that leaves its rooms
// readable.
#include <gtest/gtest.h>

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "nest/NestCrowd.h"
#include "runtime/DataFolder.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/UILayout.h"
#include "scene/GameScene.h"
#include "support/TempFolder.h"
#include "ui/BuildPanel.h"
#include "ui/PinchZoom.h"

namespace myrmica {
namespace {

// The whole game scene with its own settings and a temporary data folder, so no test sees what
// another has stored. Screen size and services are set before the scene is built, and one tick
// then lets its objects run once.
struct GameWorld {
    explicit GameWorld(rt::Vec2 screen = {1920.f, 1080.f}) {
        rt::Input::Of(scene).SetScreenSize(screen);
        scene.SetService<rt::SettingsStore>(&settings);
        scene.SetService<rt::DataFolder>(&dataFolder);
        BuildGameScene(scene);
        scene.Tick(1.f / 60);
    }
    // Both the cell and the part must exist, as the results of the lookups are dereferenced
    // directly.
    rt::SceneObject& Part(std::string_view cell, std::string_view part) {
        return *BuildingGridLogic::instance(scene)->FindCellByName(cell)->Find(part);
    }
    // The scene comes last in this list so that it is destroyed first, while the settings and the
    // data folder it was given still exist. The folder must likewise precede dataFolder, which is
    // opened from its path.
    rt::MemorySettingsStore settings;
    testsupport::TempFolder folder;
    rt::DataFolder dataFolder = rt::DataFolder::Open(folder.path().string(), {});
    rt::Scene scene;
};

TEST(NestLook, BothHalvesOfATunnelAreDrawn) {
    GameWorld w;
    GameLogic::instance(w.scene)->StartGame(false);
    w.scene.Tick(1.f / 60);
    // The queen's chamber (6 3) and the food store below it (6 4), the one placed second.
    for (auto [cell, piece] : {std::pair{"6 3", "RoomCollection/LinkBottom"}, std::pair{"6 4", "RoomCollection/LinkTop"}}) {
        // A tunnel is drawn as two pieces owned by different rooms, the upper room's bottom link
        // and the lower room's top link, so each has to be looked up in its own cell.
        const rt::Sprite* half = w.Part(cell, piece).GetComponent<rt::Sprite>();
        EXPECT_TRUE(half->IsDrawn()) << cell << " " << piece;
    }
}

TEST(NestLook, AGrownColonyDrawsAFewAntsForEachRoomAndCountsTheRest) {
    GameWorld w;
    GameLogic::instance(w.scene)->StartGame(false);
    w.scene.FindObjectOfType<PlayerColonyController>()->SetWorkerAnts(120);
    Ant& ants = *w.scene.FindObjectOfType<Ant>();
    ants.SyncAnts();
    // One second of small steps gives the figures time to be placed and the labels time to be
    // updated.
    for (int i = 0; i < 30; ++i) w.scene.Tick(1.f / 30);

    const NestCrowd& crowd = *ants.gameObject().GetComponent<NestCrowd>();
    int drawn = 0;
    // Adds 1 for each figure whose body is drawn; figures that exist but are not drawn add
    // nothing.
    for (rt::SceneObject* figure : ants.workerAntFolder->Children()) drawn += figure->Find("Body")->GetComponent<rt::Sprite>()->IsDrawn();
    EXPECT_EQ(drawn, 2 * crowd.perRoom) << "two rooms";
    int counted = 0;
    for (const char* cell : {"6 3", "6 4"}) {
        const rt::SceneObject& label = w.Part(cell, crowd.labelPath);
        // A hidden label has no surplus to report, and its text must not be counted.
        if (!label.activeInHierarchy()) continue;
        const std::string& text = label.GetComponent<rt::WorldText>()->text;
        ASSERT_EQ(text.front(), '+') << text;
        // Skips the plus sign, so "+50" adds 50. If 5 ants were drawn in each room, the labels
        // would have to add up to 110.
        counted += std::stoi(text.substr(1));
    }
    EXPECT_EQ(counted + drawn, 120) << "every worker walks in one of the two rooms or their tunnel";
}

// The screen rows (pixels) where the resource bar ends and the action bar begins, as laid out.
std::pair<float, float> FreeBand(rt::Scene& scene, rt::Vec2 screen) {
    // The layout works in canvas units, so rows are scaled by screen height over canvas height. On
    // a canvas 1080 units high, a bar ending at 90 would end at pixel 60 of a 720-pixel screen.
    const rt::Vec2 canvas = rt::Canvas::SizeFor(screen);
    // With no visible bar the band stays the whole screen, which the caller's assertions on both
    // edges then catch.
    float top = 0.f, bottom = screen.y;
    rt::UILayout layout;
    for (const rt::UILayout::Node& node : layout.Resolve(scene, canvas)) {
        if (!node.object->activeInHierarchy()) continue;
        if (node.object->name() == "ResourceBar") top = (node.rect.y + node.rect.height) * screen.y / canvas.y;
        if (node.object->name() == "ActionBar") bottom = node.rect.y * screen.y / canvas.y;
    }
    return {top, bottom};
}

// Zoomed in as far as it goes, one cell fills a good part of the screen; at every zoom the
// view reaches each edge of the nest (its cells and the ground above them) and the bottom row
// can be brought clear above the action bar, the surface clear below the resource bar.
TEST(NestLook, TheNestZoomsCloseAndEveryEdgeStaysInReachBetweenTheBars) {
    // Covers widescreen at two sizes, a longer phone shape and 4:3. Each shape gets a world of its
    // own, since the screen size is set before the scene is built.
    for (rt::Vec2 screen : {rt::Vec2{1920.f, 1080.f}, rt::Vec2{2340.f, 1080.f}, rt::Vec2{1280.f, 720.f}, rt::Vec2{1024.f, 768.f}}) {
        GameWorld w(screen);
        GameLogic::instance(w.scene)->StartGame(false);
        w.scene.Tick(1.f / 60);
        const auto [barEnds, barBegins] = FreeBand(w.scene, screen);
        const std::string shape = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        ASSERT_GT(barEnds, 0.f) << shape;
        ASSERT_LT(barBegins, screen.y) << shape;

        rt::SceneObject& eye = *w.scene.Find("NestCamera");
        rt::Camera& camera = *eye.GetComponent<rt::Camera>();
        const PinchZoom& zoom = *eye.GetComponent<PinchZoom>();
        ASSERT_TRUE(zoom.extent);
        const PinchZoom::Extent& e = *zoom.extent;
        const float y = eye.WorldPosition().y;
        // Places the point 60 units below the eye, in front of a camera looking down on the x-z
        // plane. The projection is orthographic, so that distance does not shift the point on
        // screen.
        const auto onScreen = [&](float x, float z) { return camera.WorldToScreen({x, y - 60.f, z}, screen); };
        // Asks for a place and moves the eye to wherever the zoom code allows at that size, so the
        // tests meet the same limits as a player.
        const auto viewAt = [&](float size, rt::Vec3 wanted) {
            camera.orthographicSize = size;
            eye.SetWorldPosition(zoom.CalculateZoomDependantPosition(wanted, size));
        };

        viewAt(zoom.zoomMin, {260.f, y, 0.f});
        // Larger z lies higher on screen, where pixel rows are smaller, so the difference is
        // positive. With 17 units to a cell, 45% of the height means the view spans at most about
        // 37.8 units; on 1080 rows a cell takes at least 486.
        EXPECT_GE(onScreen(0.f, 0.f).y - onScreen(0.f, 17.f).y, screen.y * 0.45f) << shape << ": a cell's height, closest";
        for (float t : {0.f, 0.3f, 0.7f, 1.f}) {
            // Runs from the closest view at t = 0 to the widest at t = 1, with two sizes between
            // them, as the limits on the eye's position depend on the size.
            const float size = zoom.zoomMin + (zoom.zoomMax - zoom.zoomMin) * t;
            const std::string at = shape + " at size " + std::to_string(size);
            // Far outside the nest on purpose: the position that comes back is the furthest left
            // and down the view may go. The extent is two-dimensional, and its y is the world's z.
            viewAt(size, {-1e4f, y, -1e4f});
            EXPECT_GE(onScreen(e.min.x, 0.f).x, -0.01f) << at << ": the left edge in view";
            // The edge may lie further inside the screen but not beyond it; the hundredth of a
            // pixel allows for rounding.
            EXPECT_LE(onScreen(0.f, e.min.y).y, barBegins + 0.01f) << at << ": the bottom row above the action bar";
            viewAt(size, {1e4f, y, 1e4f});
            EXPECT_LE(onScreen(e.max.x, 0.f).x, screen.x + 0.01f) << at << ": the right edge in view";
            EXPECT_GE(onScreen(0.f, e.max.y).y, barEnds - 0.01f) << at << ": the surface below the resource bar";
        }
    }
}

// Starts at the parent, so an object does not count as being within itself, and ends with false
// once the top of the tree is passed.
bool Within(const rt::SceneObject& o, const rt::SceneObject& root) {
    for (const rt::SceneObject* p = o.parent(); p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// The room chooser reaches from below the resource bar to the bottom of the screen with every
// kind's entry inside it; the action bar makes way while it is open and comes back after.
TEST(NestLook, TheRoomChooserFitsBetweenTheResourceBarAndTheBottomAndTheActionBarMakesWay) {
    for (rt::Vec2 screen : {rt::Vec2{1920.f, 1080.f}, rt::Vec2{2340.f, 1080.f}, rt::Vec2{1280.f, 720.f}, rt::Vec2{1024.f, 768.f}}) {
        GameWorld w(screen);
        GameLogic::instance(w.scene)->StartGame(false);
        w.scene.Tick(1.f / 60);
        const std::string shape = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        rt::SceneObject& chooser = *BuildingGridLogic::instance(w.scene)->buildPanel;
        // Looked up while the bar is still active and kept, so its state can be followed through
        // opening and closing.
        rt::SceneObject* bar = w.scene.Find("GameCanvas")->Find("NestControls/ActionBar");
        ASSERT_NE(bar, nullptr);
        rt::SceneObject& actionBar = *bar;
        ASSERT_TRUE(actionBar.activeInHierarchy()) << shape;
        chooser.SetActive(true);
        // The bar gives way during a tick, not at the moment the chooser is switched on, so a
        // frame has to pass before looking.
        w.scene.Tick(1.f / 60);
        EXPECT_FALSE(actionBar.activeInHierarchy()) << shape;

        const rt::Vec2 canvas = rt::Canvas::SizeFor(screen);
        rt::UILayout layout;
        const auto nodes = layout.Resolve(w.scene, canvas);
        rt::Rect panel, resourceBar;
        for (const rt::UILayout::Node& node : nodes) {
            if (node.object == &chooser) panel = node.rect;
            if (node.object->name() == "ResourceBar") resourceBar = node.rect;
        }
        // The rectangle stays empty if the chooser was not laid out at all, and the comparisons
        // below would then mean nothing.
        ASSERT_FALSE(panel.IsEmpty()) << shape;
        // Both rectangles come from the same layout, so they are compared in canvas units with no
        // scaling to pixels.
        EXPECT_GE(panel.y, resourceBar.yMax()) << shape;
        EXPECT_LE(panel.yMax(), canvas.y) << shape;
        EXPECT_GE(panel.x, 0.f) << shape;
        EXPECT_LE(panel.xMax(), canvas.x) << shape;
        int entries = 0;
        for (const rt::UILayout::Node& node : nodes) {
            const rt::SceneObject& o = *node.object;
            // The card's shadow falls outside it by design.
            if (!o.GetComponent<rt::Button>() && !o.GetComponent<rt::Label>()) continue;
            if (!o.activeInHierarchy() || !Within(o, chooser)) continue;
            // Cutting a rectangle to the panel keeps its size only if it was wholly inside: a
            // button 100 wide that sticks out by 10 comes back 90 wide.
            const rt::Rect inside = node.rect.Intersect(panel);
            EXPECT_TRUE(inside.width == node.rect.width && inside.height == node.rect.height)
                << shape << ": " << node.object->name() << " sticks out of the room chooser";
            // Labels are checked for fit but not counted; only buttons add 1.
            entries += node.object->GetComponent<rt::Button>() != nullptr;
        }
        // With eight kinds on offer, for instance, nine buttons are expected.
        EXPECT_EQ(entries, int(BuildPanel::OfferedKinds().size()) + 1) << shape << ": every kind's entry and the close control";

        chooser.SetActive(false);
        w.scene.Tick(1.f / 60);
        EXPECT_TRUE(actionBar.activeInHierarchy()) << shape;
    }
}

TEST(NestLook, TheNestScreensOtherControlsStayClearOfTheActionBar) {
    for (rt::Vec2 screen : {rt::Vec2{1920.f, 1080.f}, rt::Vec2{2340.f, 1080.f}, rt::Vec2{1280.f, 720.f}, rt::Vec2{1024.f, 768.f}}) {
        GameWorld w(screen);
        GameLogic::instance(w.scene)->StartGame(false);
        w.scene.Tick(1.f / 60);
        const std::string shape = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        rt::SceneObject* controls = w.scene.Find("GameCanvas")->Find("NestControls");
        ASSERT_NE(controls, nullptr);
        rt::SceneObject* bar = controls->Find("ActionBar");
        ASSERT_NE(bar, nullptr);
        rt::UILayout layout;
        const auto nodes = layout.Resolve(w.scene, rt::Canvas::SizeFor(screen));
        rt::Rect barRect;
        // The bar's rectangle is found in a pass of its own, so the check below does not depend on
        // where the bar stands among the nodes.
        for (const rt::UILayout::Node& node : nodes)
            if (node.object == bar) barRect = node.rect;
        ASSERT_FALSE(barRect.IsEmpty()) << shape;
        for (const rt::UILayout::Node& node : nodes) {
            const rt::SceneObject& o = *node.object;
            // The bar's own buttons naturally overlap it and are left out, as is anything outside
            // the nest's controls.
            if (!o.GetComponent<rt::Button>() || !o.activeInHierarchy() || !Within(o, *controls) || Within(o, *bar)) continue;
            EXPECT_TRUE(node.rect.Intersect(barRect).IsEmpty()) << shape << ": " << o.name() << " lies on the action bar";
        }
    }
}

TEST(NestLook, TheWheelZoomsTheNestAboutThePointerDeepIn) {
    GameWorld w;
    GameLogic::instance(w.scene)->StartGame(false);
    w.scene.Tick(1.f / 60);
    rt::SceneObject& eye = *w.scene.Find("NestCamera");
    rt::Camera& camera = *eye.GetComponent<rt::Camera>();
    ASSERT_TRUE(camera.IsActiveAndEnabled()) << "the nest is on screen";
    camera.orthographicSize = 30.f;
    eye.SetWorldPosition({240.f, eye.WorldPosition().y, 0.f});
    // The pointer is 440 pixels right of the centre and 120 above it, so zooming about the middle
    // of the screen would move the point under it.
    const rt::Vec2 screen{1920.f, 1080.f}, mouse{1400.f, 420.f};
    // Remembers which world point lies under the pointer, taken on the near plane; the same depth
    // is used afterwards so the two can be compared.
    const rt::Vec3 before = camera.ScreenToWorld({mouse.x, mouse.y, camera.nearClip}, screen);
    for (int notch = 0; notch < 3; ++notch) {
        rt::Input::Of(w.scene).PostWheel({0.f, 1.f}, mouse);
        // A tick after each notch lets every step be handled in a frame of its own.
        w.scene.Tick(1.f / 60);
    }
    // Exact equality holds because the size stops at the limit itself instead of merely coming
    // near it.
    EXPECT_EQ(camera.orthographicSize, eye.GetComponent<PinchZoom>()->zoomMin) << "three notches in reach the closest view";
    const rt::Vec3 after = camera.ScreenToWorld({mouse.x, mouse.y, camera.nearClip}, screen);
    // Only x and z are compared, as these are the directions in which the view slides over the
    // nest.
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.z, before.z, 1e-3f);
}

} // namespace
} // namespace myrmica
