#include <gtest/gtest.h>

#include "runtime/SceneManager.h"
#include "scene/Scenes.h"
#include "ui/Quit.h"
#include "ui/ScreenQuery.h"

namespace myrmica {
namespace {

constexpr float kFrame = 1.f / 60;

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
    manager.Current()->FindObjectOfType<Quit>()->Exit();
    EXPECT_TRUE(manager.QuitRequested());
    manager.Shutdown();
}

} // namespace
} // namespace myrmica
