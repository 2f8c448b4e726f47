/*
 * Drives the UI manager's panel stack in a small scene: panels are opened by name on one of two
 * canvases, pile up, and are closed from the top. The fixture supplies the template for
 * languagePanel, while single tests put further entries into the manager's panels map before
 * opening them. Results are read from the stack, the canvases' child counts and the scene log, so
 * the wording of the log lines is part of what is checked.
 */
#include <gtest/gtest.h>

#include "runtime/Scene.h"
#include "runtime/ui/Button.h"
#include "ui/BackButton.h"
#include "ui/IUISpawnable.h"
#include "ui/UIManager.h"

namespace myrmica {
namespace {

class SpawnRecorder : public rt::Component, public IUISpawnable {
public:
    void Spawn(int selection) override { spawned = selection; }
    // Starts at kNoSelection, so any other value shows that Spawn ran and with which selection.
    int spawned = UIManager::kNoSelection;
};

// A back control directly under the panel, its click wired to it as the scene wires it.
void AddBackControl(rt::SceneObject& panel) {
    auto& back = panel.scene().CreateObject("backButton", &panel);
    auto& button = back.AddComponent<rt::Button>();
    auto& closer = back.AddComponent<BackButton>();
    // The lambda holds closer by reference, which works because both components sit on the same
    // object.
    button.onClick.AddListener(button, [&closer] { closer.OnClick(); });
}

// A panel stack with both canvases and a language panel whose back control sits directly
// under the panel, the way the scene builds it.
struct PanelStack : ::testing::Test {
    PanelStack() {
        game = &scene.CreateObject("GameCanvas");
        menu = &scene.CreateObject("MenuCanvas");
        manager = &scene.CreateObject("UIManager").AddComponent<UIManager>();
        manager->gameCanvas = game;
        manager->menuCanvas = menu;
        // The template is called "template", yet the opened object must be named languagePanel:
        // the name comes from the one asked for.
        manager->languagePanel = {"template", [](rt::SceneObject& root) { AddBackControl(root); }};
        // Comes after the fields are filled, so that start code finds the canvases and the
        // template.
        scene.RunPendingStarts();
    }

    // Needs an open panel with a backButton child, since each step is dereferenced unchecked. Ask
    // again after opening or closing, as the top changes.
    rt::Button& BackOfTop() { return *manager->Top()->Find("backButton")->GetComponent<rt::Button>(); }
    bool Logged(const std::string& text) { return scene.log().Contains(text); }

    rt::Scene scene;
    rt::SceneObject* game = nullptr;
    rt::SceneObject* menu = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(PanelStack, OpeningTheSamePanelTwiceKeepsOneAndWarns) {
    manager->OpenMenuCanvasPanel("languagePanel");
    manager->OpenMenuCanvasPanel("languagePanel");
    ASSERT_EQ(manager->uiStack.size(), 1u);
    EXPECT_TRUE(Logged("Panel languagePanel already open"));
    const rt::SceneObject* panel = manager->Top();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name(), "languagePanel");
    EXPECT_EQ(panel->parent(), menu);
    // One child shows that the second open left no stray object on the canvas.
    EXPECT_EQ(menu->ChildCount(), 1u);
}

TEST_F(PanelStack, ClosingWithNothingOpenOnlyLogs) {
    manager->Close();
    EXPECT_TRUE(Logged("UIstack empty, can't close panel"));
    manager->OpenMenuCanvasPanel("noSuchPanel");
    EXPECT_TRUE(manager->uiStack.empty());
    EXPECT_EQ(scene.log().Entries().back().level, rt::LogLevel::Error);
    EXPECT_EQ(menu->ChildCount(), 0u);
}

TEST_F(PanelStack, BackButtonClosesTheTopPanelOnly) {
    manager->OpenGameCanvasPanel("languagePanel");
    rt::SceneObject* first = manager->Top();
    // Another panel over it: a template of our own under a second name.
    manager->panels["spawned"] = {"spawned", [](rt::SceneObject& root) {
                                      root.AddComponent<SpawnRecorder>();
                                      AddBackControl(root);
                                  }};
    manager->OpenGameCanvasPanel("spawned", 3);
    ASSERT_EQ(manager->uiStack.size(), 2u);
    EXPECT_EQ(manager->Top()->GetComponent<SpawnRecorder>()->spawned, 3);

    ASSERT_TRUE(BackOfTop().Click());
    EXPECT_TRUE(Logged("Trying to close from spawned"));
    EXPECT_TRUE(Logged("spawned Panel closed"));
    // Comparing pointers shows that the covered panel itself is back on top, not a rebuilt copy.
    EXPECT_EQ(manager->Top(), first);

    // A switched-off back control does nothing.
    BackOfTop().gameObject().GetComponent<BackButton>()->SetEnabled(false);
    BackOfTop().Click();
    EXPECT_EQ(manager->Top(), first);

    manager->Close();
    EXPECT_TRUE(Logged("languagePanel Panel closed"));
    // Closed panels leave the canvas only when pending destruction is flushed, so the count is
    // read after this.
    scene.FlushDestroyed();
    EXPECT_EQ(game->ChildCount(), 0u);
}

TEST_F(PanelStack, PanelsWithoutSelectionAreNotSpawned) {
    manager->panels["spawned"] = {"spawned", [](rt::SceneObject& root) { root.AddComponent<SpawnRecorder>(); }};
    manager->OpenGameCanvasPanel("spawned");
    EXPECT_EQ(manager->Top()->GetComponent<SpawnRecorder>()->spawned, UIManager::kNoSelection);
    // An entry with no builder: the stack stays at the one panel opened above.
    manager->panels["empty"] = {};
    manager->OpenGameCanvasPanel("empty");
    EXPECT_EQ(manager->uiStack.size(), 1u) << "a name without a template opens nothing";
}

} // namespace
} // namespace myrmica
