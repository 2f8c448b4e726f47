/*
 * Checks the tutorial overlay in the built game scene against the real localization table. The
 * fixture loads the texts, registers the services, builds the scene and runs one frame before it
 * looks up TutorialControl. The tests then ask for tutorials by name and see which screen is
 * active.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/Localization.h"
#include "runtime/Log.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"
#include "runtime/ui/Label.h"
#include "scene/GameScene.h"
#include "ui/LocalizedText.h"
#include "ui/TutorialControl.h"

namespace myrmica {
namespace {

// The overlay as the game scene builds it, with the game's own texts.
class TutorialOverlay : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so no test goes on without the
    // texts.
    void SetUp() override {
        rt::Log log;
        ASSERT_TRUE(texts.LoadFile(std::string(MYRMICA_SOURCE_DATA_DIR) + "/localization.csv", &log));
        scene.SetService<rt::Localization>(&texts);
        scene.SetService<rt::SettingsStore>(&store);
        BuildGameScene(scene);
        scene.Tick(1.f / 60);
        tutorials = TutorialControl::Instance(scene);
        ASSERT_FALSE(tutorials->IsTemporaryInstance());
    }
    bool Open() const { return tutorials->tutMaster->activeInHierarchy(); }

    // The texts and the store are declared before the scene, which points to them, and so outlive
    // it.
    rt::Localization texts;
    rt::MemorySettingsStore store;
    rt::Scene scene;
    TutorialControl* tutorials = nullptr;
};

TEST_F(TutorialOverlay, StartsHiddenWithFifteenScreensAndEveryTextInTheTable) {
    EXPECT_FALSE(Open());
    ASSERT_EQ(tutorials->tutScreens.size(), 15u);
    for (std::size_t i = 0; i < tutorials->tutScreens.size(); ++i) {
        // The argument true takes in inactive objects, which is needed because the overlay is
        // still hidden. Screen 6 is the exception that carries no localized text.
        const auto keys = tutorials->tutScreens[i]->GetComponentsInChildren<LocalizedText>(true);
        EXPECT_EQ(keys.size(), i == 6 ? 0u : 2u) << "screen " << i << ": a title and a text";
        for (const auto* key : keys) EXPECT_TRUE(texts.Has(key->key)) << key->key;
    }
}

TEST_F(TutorialOverlay, ARequestShowsItsScreenAndTheCloseControlHidesItAndReleases) {
    tutorials->ShowTutorial("winternew");
    ASSERT_TRUE(Open());
    // The name "winternew" leads to screen 9, and "food" below leads to screen 11; reordering the
    // screens breaks these checks.
    const auto& screen = *tutorials->tutScreens[9];
    EXPECT_TRUE(screen.activeInHierarchy());
    EXPECT_EQ(screen.GetComponentInChildren<rt::Label>()->text, "Winter is here");
    EXPECT_FALSE(tutorials->tutScreens[0]->activeSelf());

    ASSERT_TRUE(tutorials->closeButton->Click());
    EXPECT_FALSE(Open());
    EXPECT_TRUE(tutorials->release);
    tutorials->ShowTutorial("food");
    EXPECT_TRUE(Open()) << "the next tutorial may come";
    EXPECT_TRUE(tutorials->tutScreens[11]->activeInHierarchy());
    // The overlay is open again here, so only the screen's own flag shows that the earlier
    // tutorial was switched off.
    EXPECT_FALSE(tutorials->tutScreens[9]->activeSelf());
}

} // namespace
} // namespace myrmica
