/*
 * Checks what the event panel writes into its labels when it opens, when a turn ends and when it
 * closes, and that the event image keeps picture and caption together. Most tests build a
 * PanelWorld, change the colony's food or dead ants, call ShowEventPanel and compare the label
 * text word for word. The figures shown are differences against the EventPanelData record, which
 * each showing also brings up to date, so the order of showings within a test matters. The
 * expected texts hold term keys rather than translated words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "core/Hooks/InterfaceSound.h"
#include "core/Turn.h"
#include "events/EventImageHandler.h"
#include "events/EventPanelHandler.h"
#include "runtime/DataFolder.h"
#include "support/TempFolder.h"

namespace myrmica {
namespace {

using testing::CoreWorld;

// One component answers both the sound and the tutorial requests, so a test can count clicks and
// read the requested tutorials in the order they came.
class Shell : public rt::Component, public InterfaceSound, public TutorialRequests {
public:
    void PlayInterfaceSound() override { ++clicks; }
    void ShowTutorial(std::string_view place) override { tutorials.emplace_back(place); }
    int clicks = 0;
    std::vector<std::string> tutorials;
};

// The bare core (no stand-in panel) with the real panel, its labels, sound and button group.
struct PanelWorld : CoreWorld {
    // The folder service goes in before any component is added, and the pending starts run last,
    // once the panel's fields and the year are set up. A new field the panel needs at its start
    // belongs above that last call.
    PanelWorld() : CoreWorld(1, true) {
        scene.SetService<rt::DataFolder>(&dataFolder);
        auto& root = scene.CreateObject("EventPanel");
        panel = &root.AddComponent<EventPanelHandler>();
        shell = &root.AddComponent<Shell>();
        auto& layer = scene.CreateObject("Card", &root);
        // The card starts inactive, so Open() is false until the panel is shown.
        layer.SetActive(false);
        panel->eventPanelCanvas = &layer;
        // Pointers to members let one loop fill the four label fields. Each label hangs under the
        // card and so is shown and hidden with it.
        for (rt::Weak<rt::Label>* field : {&panel->eventDescribtion, &panel->seasonText, &panel->storageText, &panel->buildingText})
            *field = &scene.CreateObject("label", &layer).AddComponent<rt::Label>();
        // The sound source hangs under the root and not under the card, so hiding the card does
        // not make it inactive.
        panel->antsdied = &scene.CreateObject("antsdied", &root).AddComponent<rt::AudioSource>("antsdied");
        buttons = &scene.CreateObject("Buttons");
        panel->holdsButtons = buttons;
        Turn::GenerateNewYear(scene);
        scene.RunPendingStarts();
    }
    testsupport::TempFolder folder; // closing the panel saves the game here
    // Must stay declared after folder, whose path it reads while being initialised. Members are
    // destroyed in reverse, so the data folder goes before the temporary directory.
    rt::DataFolder dataFolder = rt::DataFolder::Open(folder.path().string(), {});
    bool Open() const { return panel->eventPanelCanvas->activeSelf(); }
    // Shows the panel and reports whether the ants-died sound started.
    bool ShowAndHearDeaths() {
        // Stopping first means that a sound heard afterwards was started by this showing and is
        // not left over from the last one.
        panel->antsdied->Stop();
        panel->ShowEventPanel(false);
        return panel->antsdied->IsPlaying();
    }

    EventPanelHandler* panel = nullptr;
    Shell* shell = nullptr;
    rt::SceneObject* buttons = nullptr;
};

TEST(EventPanel, StorageLineShowsEachChangeInItsColour) {
    // Each figure is the store now minus the store before: 62 - 50 gives a green 12 and 17 - 20 a
    // red -3. No change counts as a gain, so 0 is green, and gains carry no plus sign.
    const struct {
        int carbonBefore, protBefore, carbonNow, protNow;
        const char* line;
    } cases[] = {
        {50, 20, 62, 17,
         "EventPanel/StorageChanged:  <color=green>12 EventPanel/CarbohydrateUnit</color>  <color=red>-3 EventPanel/ProteinUnit</color>"},
        {50, 20, 50, 20,
         "EventPanel/StorageChanged:  <color=green>0 EventPanel/CarbohydrateUnit</color>  <color=green>0 EventPanel/ProteinUnit</color>"},
        {50, 20, 10, 90,
         "EventPanel/StorageChanged:  <color=red>-40 EventPanel/CarbohydrateUnit</color>  <color=green>70 EventPanel/ProteinUnit</color>"},
    };
    // A new world for each case, because a showing overwrites the record the next one would be
    // measured against.
    for (const auto& c : cases) {
        PanelWorld w;
        // Before a showing, the ThisTurn fields hold the stores as they stood at the previous
        // panel.
        w.logic.EventData->carbonThisTurn = c.carbonBefore;
        w.logic.EventData->protThisTurn = c.protBefore;
        w.colony.SetFoodCarbon(c.carbonNow);
        w.colony.SetFoodProtein(c.protNow);
        w.panel->ShowEventPanel(false);
        EXPECT_EQ(w.panel->storageText->text, c.line);
        const EventPanelData& d = *w.logic.EventData;
        // The showing moves the old figures into the LastTurn fields, then takes the present
        // stores as the new base.
        EXPECT_EQ(d.carbonLastTurn, c.carbonBefore);
        EXPECT_EQ(d.protLastTurn, c.protBefore);
        EXPECT_EQ(d.carbonThisTurn, c.carbonNow) << "the next panel reports from here";
        EXPECT_EQ(d.protThisTurn, c.protNow);
    }
}

TEST(EventPanel, DiedLineCountsTheDeathsSinceTheLastPanel) {
    PanelWorld w;
    // Built once for the whole test, which is sound only because no turn is played here and the
    // season stays the same.
    const std::string season = "Season/Season_term " + Turn::GetCurrentSeasonName(w.scene);
    EXPECT_FALSE(w.ShowAndHearDeaths());
    EXPECT_EQ(w.panel->seasonText->text, season);

    w.colony.SetDeadWorkerAnts(1);
    EXPECT_TRUE(w.ShowAndHearDeaths());
    EXPECT_EQ(w.panel->seasonText->text, season + "<color=red>   1 Ants/Ant EventPanel/died_singular</color>");

    // Corpses cleared away do not bring the dead back to life, nor count them again.
    w.colony.SetDeadWorkerAnts(0);
    // The corpses go from 1 worker to 3 soldiers. A plain difference of totals would give 2, but
    // the line must say 3, as the removed worker is not set against the new deaths.
    w.colony.SetDeadSoldierAnts(3);
    EXPECT_TRUE(w.ShowAndHearDeaths());
    EXPECT_EQ(w.panel->seasonText->text, season + "<color=red>   3 Ants/Ant_plural EventPanel/died_plural</color>");

    // Two showings without deaths, so that neither the first nor a repeated one brings back the
    // old line or the sound.
    for (int quiet = 0; quiet < 2; ++quiet) {
        EXPECT_FALSE(w.ShowAndHearDeaths());
        EXPECT_EQ(w.panel->seasonText->text, season);
    }
    // The record keeps the running total of deaths, 1 + 3, although only 3 corpses are left.
    EXPECT_EQ(w.logic.EventData->tempDeadAnts, 4);
}

TEST(EventPanel, ConstructionNewsLaterCallsOverwrite) {
    const struct {
        int type;
        const char* text;
    } cases[] = {
        {0, "<color=green>ConstructionEvent/NewRoomBuilt</color>"},
        {1, "ConstructionEvent/NewExpansion"},
        {3, "ConstructionEvent/NewExpansion"},
        {5, "ConstructionEvent/UnderConstruction"},
        {6, "ConstructionEvent/ConstructionNoEvent"},
        {7, "<color=green>ConstructionEvent/NewOutpost</color>"},
        {8, "<color=green>ConstructionEvent/OutpostUpgrade</color>"},
        {-1, "ConstructionEvent/NewExpansion"},
    };
    PanelWorld w;
    for (const auto& c : cases) {
        // Type 0 is written first so that every other case has to replace a text that differs from
        // its own. Types 1, 3 and -1 all end in the expansion line.
        w.panel->BuildEvent(0);
        w.panel->BuildEvent(c.type);
        EXPECT_EQ(w.panel->buildingText->text, c.text) << c.type;
    }
}

// A new game's first panel reports the change from the starting stores; a hibernating turn
// reports the end of the winter sleep.
TEST(EventPanel, TheTurnOpensThePanel) {
    PanelWorld w;
    // The stores are set before the game starts because the first panel measures from them:
    // protein 20 raised to 26 gives the green 6.
    w.colony.SetFoodCarbon(100);
    w.colony.SetFoodProtein(20);
    w.logic.StartGame(false);
    EXPECT_TRUE(w.logic.EventData->firstTurn);
    w.colony.SetFoodProtein(26);
    w.logic.NextTurn();
    ASSERT_TRUE(w.Open());
    EXPECT_FALSE(w.logic.EventData->firstTurn);
    // The amount eaten is read back from the colony instead of being written here. The check below
    // keeps it negative, since the expected line has red fixed in it and takes its minus sign from
    // the number.
    const int carbonChange = w.colony.FoodCarbon() - 100;
    ASSERT_LT(carbonChange, 0) << "the queen ate";
    EXPECT_EQ(w.panel->storageText->text, "EventPanel/StorageChanged:  <color=red>" + std::to_string(carbonChange) +
                                              " EventPanel/CarbohydrateUnit</color>  <color=green>6 EventPanel/ProteinUnit</color>");
    EXPECT_FALSE(w.panel->eventDescribtion->text.empty()) << "the turn's event";
    EXPECT_EQ(w.panel->seasonText->text, "Season/Season_term " + Turn::GetCurrentSeasonName(w.scene));

    // The first panel is closed before another turn is played.
    w.panel->EndTurn();
    w.colony.SetNM_hibernate(true);
    w.logic.NextTurn();
    EXPECT_EQ(w.panel->eventDescribtion->text, "EventMainEvent/HibernationEnded");
}

TEST(EventPanel, ClosingResetsTheLinesAndGoesBackToTheNest) {
    PanelWorld w;
    // Deaths and a building event give the season and building lines something to lose when the
    // panel closes.
    w.colony.SetDeadWorkerAnts(2);
    w.panel->ShowEventPanel(false);
    EXPECT_FALSE(w.buttons->activeSelf()) << "the nest's orders wait while the panel is open";
    w.panel->BuildEvent(0);
    // Requests made while opening are dropped, so the list compared below holds only what closing
    // asks for. The clicks are not cleared, so the single click covers opening and closing
    // together.
    w.shell->tutorials.clear();
    w.panel->EndTurn();
    EXPECT_FALSE(w.Open());
    EXPECT_TRUE(w.buttons->activeSelf());
    EXPECT_EQ(w.panel->seasonText->text, "Season/Season_term");
    EXPECT_EQ(w.panel->buildingText->text, "ConstructionEvent/ConstructionNoEvent");
    EXPECT_EQ(w.panel->storageText->text, "EventPanel/StorageUnchanged");
    EXPECT_EQ(w.shell->clicks, 1);
    EXPECT_EQ(w.shell->tutorials, std::vector<std::string>{"food"});
}

TEST(EventPanel, ALoadedRecordIsTheOneReportedOn) {
    PanelWorld w;
    auto loaded = std::make_shared<EventPanelData>();
    // Seven below the store, so the line reads a green 7 only if the panel measures from this
    // record and not from the one it started with.
    loaded->carbonThisTurn = w.colony.FoodCarbon() - 7;
    loaded->protThisTurn = w.colony.FoodProtein();
    loaded->tempDeadAnts = 0;
    w.logic.EventData = loaded;
    w.panel->ShowEventPanel(false);
    // Compares the pointers: the panel must hold the very record that was put in, not a copy with
    // equal values.
    EXPECT_EQ(w.panel->EventData, loaded);
    EXPECT_EQ(
        w.panel->storageText->text,
        "EventPanel/StorageChanged:  <color=green>7 EventPanel/CarbohydrateUnit</color>  <color=green>0 EventPanel/ProteinUnit</color>");
}

TEST(EventImage, EachShowingDrawsAPictureWithItsCaption) {
    rt::Scene scene;
    auto& o = scene.CreateObject("EventImage");
    // Inactive while it is wired up, so the first activation in the loop finds the image, caption
    // and pictures in place.
    o.SetActive(false);
    auto& handler = o.AddComponent<EventImageHandler>();
    handler.currentImage = &scene.CreateObject("image", &o).AddComponent<rt::Image>();
    handler.describtionHolder = &scene.CreateObject("caption", &o).AddComponent<rt::Label>();
    // Each picture is named after the caption key at the same index, so equal names later prove
    // that both came from one draw.
    for (std::string_view key : EventImageHandler::kCaptionKeys) handler.mapImages.push_back(rt::Picture::Named(std::string(key)));
    std::vector<bool> seen(handler.mapImages.size(), false);
    // If the 12 pictures are equally likely, the chance that one given picture never comes up in
    // 200 showings is (11/12)^200, about 3 in 100 million.
    for (int showing = 0; showing < 200; ++showing) {
        o.SetActive(true);
        const std::string& caption = handler.describtionHolder->text;
        EXPECT_EQ(handler.currentImage->picture.name, caption) << "picture and caption belong together";
        for (std::size_t i = 0; i < seen.size(); ++i) seen[i] = seen[i] || EventImageHandler::kCaptionKeys[i] == caption;
        // Switched off again so that the next activation counts as a new showing.
        o.SetActive(false);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 12) << "every picture can come up";
}

} // namespace
} // namespace myrmica
