/*
 * Checks which help screen a requested place opens, that it opens once per device, and that the
 * seen flags and the stored keys agree. An accepted request shows the overlay with one screen and
 * makes release false; while it is false, further requests are dropped. The tests therefore go
 * round in a cycle of request, look and close. The settings store is created outside the world, so
 * a second world can start from what the first one wrote.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/PlayerColonyController.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"
#include "ui/TutorialControl.h"

namespace myrmica {
namespace {

constexpr int kScreens = 15;

// One scene on a device whose settings store outlives it: a bare overlay of fifteen screens
// and the tutorial control, the way a game scene starts.
struct TutorialWorld {
    explicit TutorialWorld(rt::MemorySettingsStore& store) {
        // Installed before the control is added, because by the end of this constructor the
        // control has already read its seen flags from the store.
        scene.SetService<rt::SettingsStore>(&store);
        auto& holder = scene.CreateObject("Tutorials");
        auto& master = scene.CreateObject("tutMaster", &holder);
        master.SetActive(false);
        tutorials = &holder.AddComponent<TutorialControl>();
        tutorials->tutMaster = &master;
        // A screen's position in the list is its number. The screens are not switched off here, so
        // leaving just one on is up to the control.
        for (int i = 0; i < kScreens; ++i) tutorials->tutScreens.emplace_back(&scene.CreateObject("Screen" + std::to_string(i), &master));
    }

    // The screen on show, -1 when the overlay is hidden.
    int Shown() const {
        // Asked first because activeSelf is an object's own switch: a screen can still be on under
        // a hidden overlay.
        if (!tutorials->tutMaster->activeSelf()) return -1;
        int shown = -1;
        for (int i = 0; i < kScreens; ++i) {
            if (!tutorials->tutScreens[static_cast<std::size_t>(i)]->activeSelf()) continue;
            EXPECT_EQ(shown, -1) << "two screens at once";
            shown = i;
        }
        return shown;
    }
    // What the overlay's close control does.
    void Close() {
        tutorials->tutMaster->SetActive(false);
        tutorials->TutorialClosed();
    }
    // Requests a place and closes whatever it opened; the screen it showed, or -1.
    int ShowAndClose(std::string_view place) {
        tutorials->ShowTutorial(place);
        // If release is still true, the request opened nothing. The result is then -1, and the
        // close step is skipped because there is nothing to close.
        const int shown = tutorials->release ? -1 : Shown();
        if (!tutorials->release) Close();
        return shown;
    }

    rt::Scene scene;
    TutorialControl* tutorials = nullptr;
};

TEST(TutorialControl, EveryPlaceShowsItsOwnScreenOnceAndStoresItsKey) {
    // Ties a place to its screen number and to the flag that remembers it. The numbers go from 5
    // to 7: screen 6 has no row.
    struct Case {
        std::string_view place;
        int screen;
        bool TutorialControl::*seen;
    };
    const Case cases[] = {
        {"start", 0, &TutorialControl::seenStartTut},      {"scout", 1, &TutorialControl::seenScoutingTut},
        {"enemy", 2, &TutorialControl::seenEnemyTut},      {"harvest", 3, &TutorialControl::seenHarvestingTut},
        {"build", 4, &TutorialControl::seenBuildTut},      {"eggs", 5, &TutorialControl::seenEggsTut},
        {"dead", 7, &TutorialControl::seenDeadAntsTut},    {"health", 8, &TutorialControl::seenHealthTut},
        {"winternew", 9, &TutorialControl::seenWinterTut}, {"drones", 10, &TutorialControl::seenDronesTut},
        {"food", 11, &TutorialControl::seenFoodTut},       {"saving", 12, &TutorialControl::seenSaving},
        {"empty", 13, &TutorialControl::seenOutpost},      {"overflow", 14, &TutorialControl::seenOverflow},
    };
    for (const Case& c : cases) {
        // A new store for each row, so a single entry afterwards means that this place wrote its
        // own key and no other.
        rt::MemorySettingsStore store;
        TutorialWorld w(store);
        // Matters only to "empty", which shows nothing until a harvest has been reported.
        w.tutorials->tilewasHarvested = true;
        EXPECT_EQ(w.ShowAndClose(c.place), c.screen) << c.place;
        EXPECT_TRUE(w.tutorials->*c.seen) << c.place;
        EXPECT_EQ(store.entries().size(), 1u) << c.place;
        EXPECT_TRUE(store.HasKey(c.place)) << c.place;
        // The value written is 0, so a seen screen cannot be recognised by a nonzero value. The
        // fallback of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(store.GetInt(c.place, -1), 0) << c.place;
        EXPECT_EQ(w.ShowAndClose(c.place), -1) << c.place << " a second time";
    }
}

TEST(TutorialControl, UnknownOrMissingPlacesDoNothing) {
    rt::MemorySettingsStore store;
    TutorialWorld w(store);
    // Places must match exactly: a capital letter, a trailing space, a screen number or "winter"
    // in place of "winternew" is not accepted.
    for (std::string_view place : {"", "Start", "winter", "6", "start "}) {
        w.tutorials->ShowTutorial(place);
        EXPECT_TRUE(w.tutorials->release) << place;
        EXPECT_EQ(w.Shown(), -1) << place;
    }
    EXPECT_TRUE(store.entries().empty());
}

TEST(TutorialControl, ASecondGameOnTheSameDeviceShowsNoStartScreen) {
    rt::MemorySettingsStore store;
    {
        // The block ends the first world before the second is built, so only the store links the
        // two.
        TutorialWorld first(store);
        EXPECT_EQ(first.ShowAndClose("start"), 0);
    }
    TutorialWorld second(store);
    EXPECT_TRUE(second.tutorials->seenStartTut) << "read from the store when the scene starts";
    second.tutorials->ShowTutorial("start");
    EXPECT_TRUE(second.tutorials->release);
    EXPECT_EQ(second.Shown(), -1);
    EXPECT_EQ(second.ShowAndClose("food"), 11) << "other screens are still to come";
}

TEST(TutorialControl, OverflowAskedForByEveryLabelInOneUpdateShowsOnce) {
    rt::MemorySettingsStore store;
    TutorialWorld w(store);
    // The first request opens the screen and the other two are dropped because it is open. After
    // closing, the flag turns all three away.
    for (int label = 0; label < 3; ++label) w.tutorials->ShowTutorial("overflow");
    EXPECT_EQ(w.Shown(), 14);
    w.Close();
    for (int label = 0; label < 3; ++label) w.tutorials->ShowTutorial("overflow");
    EXPECT_TRUE(w.tutorials->release) << "the next update's requests find it seen";
    EXPECT_EQ(w.Shown(), -1);
}

TEST(TutorialControl, DeadAntsCountedWhileAScreenIsOpenAreShownAfterItCloses) {
    rt::MemorySettingsStore store;
    TutorialWorld w(store);
    auto& colony = w.scene.CreateObject("Colony").AddComponent<PlayerColonyController>();
    w.tutorials->ShowTutorial("start");
    // Setting the count is itself what asks for "dead"; the test never requests that place
    // directly.
    colony.SetDeadAnts(3);
    EXPECT_EQ(w.Shown(), 0) << "the open screen stays";
    EXPECT_FALSE(w.tutorials->seenDeadAntsTut);
    EXPECT_FALSE(store.HasKey("dead")) << "a dropped request leaves no trace";

    w.Close();
    // The same count is set again and still leads to a request, so the dropped one is made good
    // without the number having to change.
    colony.SetDeadAnts(3);
    EXPECT_EQ(w.Shown(), 7);
    EXPECT_FALSE(w.tutorials->release);
}

TEST(TutorialControl, AfterScoutingAScoutRequestTeachesHarvestingThenFighting) {
    rt::MemorySettingsStore store;
    TutorialWorld w(store);
    EXPECT_EQ(w.ShowAndClose("scout"), 1);
    EXPECT_EQ(w.ShowAndClose("scout"), -1) << "nothing explored yet";
    // Both hints are set at once, yet each "scout" request opens only one screen: harvesting
    // first, then fighting. Each is stored under its own key, and when both are seen the request
    // shows nothing.
    w.tutorials->waitingforHarvest = true;
    w.tutorials->waitingforFight = true;
    EXPECT_EQ(w.ShowAndClose("scout"), 3);
    EXPECT_TRUE(store.HasKey("harvest"));
    EXPECT_EQ(w.ShowAndClose("scout"), 2);
    EXPECT_TRUE(store.HasKey("enemy"));
    EXPECT_EQ(w.ShowAndClose("scout"), -1);
    EXPECT_TRUE(w.tutorials->waitingforHarvest) << "the hints are never cleared";
    EXPECT_TRUE(w.tutorials->waitingforFight);
}

TEST(TutorialControl, TheScoutChainSkipsWhatWasSeenDirectly) {
    rt::MemorySettingsStore store;
    TutorialWorld w(store);
    w.ShowAndClose("scout");
    // Harvesting is seen by its own name here, so the next "scout" request passes over it to
    // screen 2. That in turn marks "enemy" as seen, and asking for it directly gives -1.
    w.ShowAndClose("harvest");
    w.tutorials->waitingforHarvest = true;
    w.tutorials->waitingforFight = true;
    EXPECT_EQ(w.ShowAndClose("scout"), 2);
    EXPECT_EQ(w.ShowAndClose("enemy"), -1);
}

TEST(TutorialControl, EmptyBeforeAnyHarvestWasReportedShowsNothingAndStaysUnseen) {
    rt::MemorySettingsStore store;
    TutorialWorld w(store);
    w.tutorials->ShowTutorial("empty");
    EXPECT_TRUE(w.tutorials->release);
    EXPECT_EQ(w.Shown(), -1);
    // A refused request must leave neither flag nor key, or the screen could never appear once a
    // harvest is reported.
    EXPECT_FALSE(w.tutorials->seenOutpost);
    EXPECT_FALSE(store.HasKey("empty"));

    w.tutorials->tilewasHarvested = true;
    EXPECT_EQ(w.ShowAndClose("empty"), 13);
}

TEST(TutorialControl, ResetMakesEveryScreenShowableAgainAndDeletesOnlyTheTutorialKeys) {
    rt::MemorySettingsStore store;
    // A key that has nothing to do with tutorials, to show that the reset does not empty the whole
    // store.
    store.SetFloat("volumeBg", 0.3f);
    {
        TutorialWorld w(store);
        w.tutorials->tilewasHarvested = true;
        for (std::string_view place : {"start", "scout", "dead", "winternew", "empty", "overflow"}) w.ShowAndClose(place);
        // Six tutorial keys and the volume.
        ASSERT_EQ(store.entries().size(), 7u);
        w.tutorials->ResetTutorial();
        EXPECT_EQ(store.entries().size(), 1u);
        EXPECT_TRUE(store.HasKey("volumeBg"));
        EXPECT_FALSE(w.tutorials->seenStartTut || w.tutorials->seenScoutingTut || w.tutorials->seenDeadAntsTut ||
                     w.tutorials->seenWinterTut || w.tutorials->seenOutpost || w.tutorials->seenOverflow);
        // This showing writes "dead" again after the reset, which is why the next world finds it
        // seen but "start" unseen.
        EXPECT_EQ(w.ShowAndClose("dead"), 7) << "showable again in the same scene";
    }
    TutorialWorld next(store);
    EXPECT_FALSE(next.tutorials->seenStartTut);
    EXPECT_TRUE(next.tutorials->seenDeadAntsTut);
    EXPECT_EQ(next.ShowAndClose("start"), 0) << "and in the next one";
}

TEST(TutorialControl, WithoutASettingsStoreScreensStillShowOncePerScene) {
    rt::Scene scene;
    auto& master = scene.CreateObject("tutMaster");
    auto& tutorials = scene.CreateObject("Tutorials").AddComponent<TutorialControl>();
    // Neither a store nor any screens are given, so the control has to open the overlay and set
    // its flag without them.
    tutorials.tutMaster = &master;
    tutorials.ShowTutorial("food");
    EXPECT_TRUE(tutorials.seenFoodTut);
    EXPECT_FALSE(tutorials.release);
    tutorials.TutorialClosed();
    // With no keys to delete, the reset still has to clear the flags held in memory.
    tutorials.ResetTutorial();
    EXPECT_FALSE(tutorials.seenFoodTut);
}

} // namespace
} // namespace myrmica
