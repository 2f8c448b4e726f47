/*
 * Steps a SceneManager frame by frame to check the way from startup to menu, restarting and
 * quitting, and the snow on the rival nest. LoadScene only asks for a scene; ProcessPendingLoad
 * carries the change out, so each test calls it once before using Current().
 */
#include <gtest/gtest.h>

#include "core/GameScreenModel.h"
#include "runtime/SceneManager.h"
#include "runtime/render/Sprite.h"
#include "scene/Scenes.h"
#include "ui/GUILink.h"
#include "ui/GameScreenView.h"
#include "ui/Quit.h"
#include "ui/ScreenQuery.h"

namespace myrmica {
namespace {

constexpr float kFrame = 1.f / 60;

// Fetches Current() anew in every round, because a pending load may have replaced the scene at the
// end of the round before.
void Frames(rt::SceneManager& manager, int frames) {
    for (int i = 0; i < frames; ++i) {
        manager.Current()->Tick(kFrame);
        manager.ProcessPendingLoad();
    }
}

TEST(Scenes, StartupWaitsASecondShowsLoadingThenTheMenu) {
    rt::SceneManager manager;
    RegisterScenes(manager);
    manager.LoadScene(kStartupScene);
    manager.ProcessPendingLoad();
    // 58 frames are about 0.97 seconds, just short of the one-second wait; the three further
    // frames below bring it to 61, about 1.02 seconds.
    Frames(manager, 58);
    ASSERT_EQ(manager.CurrentIndex(), kStartupScene);
    EXPECT_FALSE(manager.Current()->Find("Canvas/loading"));
    EXPECT_EQ(CurrentScreen(*manager.Current()).screen, "LoadScene");
    Frames(manager, 3);
    ASSERT_EQ(manager.CurrentIndex(), kGameScene);
    EXPECT_EQ(CurrentScreen(*manager.Current()).screen, "mainMenu");
}

TEST(Scenes, QuitEndsOrRestartsTheGameScene) {
    rt::SceneManager manager;
    RegisterScenes(manager);
    manager.LoadScene(kGameScene);
    manager.ProcessPendingLoad();
    Frames(manager, 1);
    rt::Scene* first = manager.Current();
    auto* quit = first->FindObjectOfType<Quit>();
    ASSERT_NE(quit, nullptr);
    quit->Restart();
    Frames(manager, 1);
    EXPECT_EQ(manager.CurrentIndex(), kGameScene);
    EXPECT_FALSE(manager.QuitRequested());
    // The restart loaded the scene afresh, so Quit is looked up again instead of using the earlier
    // pointer.
    manager.Current()->FindObjectOfType<Quit>()->Exit();
    EXPECT_TRUE(manager.QuitRequested());
    manager.Shutdown();
}

// Winter covers the rival nest view as well: lying snow on its ground, falling snow over it.
TEST(Scenes, WinterSnowsOnTheRivalNestView) {
    rt::SceneManager manager;
    RegisterScenes(manager);
    manager.LoadScene(kGameScene);
    manager.ProcessPendingLoad();
    Frames(manager, 1);
    rt::Scene& scene = *manager.Current();
    const GUILink& link = *GUILink::instance(scene);
    ASSERT_TRUE(link.snowAINest && link.snowAIEffect);
    const auto flakes = link.snowAIEffect->GetComponentsInChildren<rt::Sprite>(true);
    ASSERT_FALSE(flakes.empty());
    EXPECT_FALSE(link.snowAINest->activeSelf());
    // The two kinds of snow are hidden differently: the ground snow is inactive, while the flakes
    // are fully transparent. The model therefore has a flag for one and an alpha for the other.
    EXPECT_EQ(flakes.front()->color.a, 0.f);

    GameScreenModel::instance(scene)->snowShown = true;
    GameScreenModel::instance(scene)->snowEffectAlpha = 1.f;
    GameScreenView::RefreshIn(scene);
    EXPECT_TRUE(link.snowAINest->activeSelf());
    for (const rt::Sprite* flake : flakes) EXPECT_EQ(flake->color.a, 1.f);
}

} // namespace
} // namespace myrmica
