/*
 * Checks the controls around the main menu: the start-game values, the text beside a slider, the
 * language buttons, the sounds and the volume options. The tests call the methods directly and
 * then read the colony, the labels, the language table or the settings store. The fixtures assign
 * the components' fields by hand and run the pending starts only afterwards, because the
 * components take up their initial state there. Options and sounds share the store through the
 * keys volumeBg and volumeInterF.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/CoreWorld.h"
#include "runtime/Localization.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Slider.h"
#include "ui/AudioManager.h"
#include "ui/LanguagePanel.h"
#include "ui/Options.h"
#include "ui/SliderText.h"
#include "ui/StartGamePanelController.h"

namespace myrmica {
namespace {

TEST(StartGamePanel, UntouchedSlidersStartTheDefaultColony) {
    testing::CoreWorld world;
    auto& panel = world.scene.CreateObject("StartGamePanel").AddComponent<StartGamePanelController>();
    // No setter has been called before this, so a changed starting default shows up in the numbers
    // below.
    panel.StartGame();
    const PlayerColonyController& c = world.colony;
    EXPECT_EQ(c.WorkerAnts(), 20);
    EXPECT_EQ(c.FoodCarbon(), 100);
    EXPECT_EQ(c.FoodProtein(), 20);
    EXPECT_EQ(c.ConstructionMaterial(), 10);
    EXPECT_EQ(c.AIStartCount(), 0);
    EXPECT_TRUE(world.Logged("Game started; From save: False"));
    EXPECT_FALSE(world.screen.mainMenuShown);
    EXPECT_TRUE(world.screen.gameCanvasShown);
    // No rival colony is placed when none was asked for.
    EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "InitializeAI(0)"), 0);
}

TEST(StartGamePanel, SettersKeepTheWholePartOfTheSliderValue) {
    struct Case {
        float value;
        int stored;
    };
    // The fraction is cut towards zero, so -2.9 gives -2 and not -3. 1e10 does not fit an int, and
    // a plain cast of it or of NaN is undefined in C++, so the setters have to give the largest
    // int and 0 instead.
    const Case cases[] = {{2.9f, 2}, {-2.9f, -2}, {0.5f, 0}, {1e10f, std::numeric_limits<int>::max()}, {std::nanf(""), 0}};
    testing::CoreWorld world;
    auto& panel = world.scene.CreateObject("StartGamePanel").AddComponent<StartGamePanelController>();
    for (const Case& c : cases) {
        panel.SetWorkerStart(c.value);
        panel.SetCHDStart(c.value);
        panel.SetProtStart(c.value);
        panel.SetMaterialStart(c.value);
        panel.SetAIStart(c.value);
        for (int stored : {panel.workerStartValue, panel.chdStartValue, panel.protStartValue, panel.materialStartValue, panel.aiStartValue})
            EXPECT_EQ(stored, c.stored) << c.value;
    }
    panel.SetWorkerStart(40.f);
    // The setter itself keeps negative values, as -2.9 showed above; the limit at 0 takes effect
    // only on the way from StartGame to the colony.
    panel.SetMaterialStart(-5.f);
    panel.SetAIStart(2.f);
    panel.StartGame();
    EXPECT_EQ(world.colony.WorkerAnts(), 40);
    EXPECT_EQ(world.colony.ConstructionMaterial(), 0) << "material never goes below 0";
    EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "InitializeAI(2)"), 1);
}

TEST(SliderTextTest, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        const char* shown;
    };
    // Halves go to the even side: 2.5 gives 2 but 3.5 gives 4, where rounding halves up would give
    // 3 and 4. -0.4 must not show the minus sign of a negative zero, and 1e9 must be written out
    // without an exponent.
    const Case cases[] = {{2.5f, "2"},  {3.5f, "4"},  {0.5f, "0"},    {-0.4f, "0"},    {-2.5f, "-2"},
                          {2.49f, "2"}, {2.51f, "3"}, {100.f, "100"}, {101.5f, "102"}, {1e9f, "1000000000"}};
    rt::Scene scene;
    auto& object = scene.CreateObject("Value");
    auto& label = object.AddComponent<rt::Label>();
    auto& text = object.AddComponent<SliderText>();
    for (const Case& c : cases) {
        text.SetSliderValue(c.value);
        EXPECT_EQ(label.text, c.shown) << c.value;
    }
}

// A language panel over a three-language table, English shown.
struct LanguageChoice : ::testing::Test {
    LanguageChoice() {
        std::string problem;
        EXPECT_TRUE(table.LoadText("Key,English,German,Spanish\nA/B,yes,ja,sí\n", &problem)) << problem;
        // The language and the service have to be in place before the starts run, since the panel
        // then disables the button of the current language.
        table.SetLanguage("en");
        scene.SetService<rt::Localization>(&table);
        auto& o = scene.CreateObject("languagePanel");
        panel = &o.AddComponent<LanguagePanel>();
        // Pointers to members let one loop give each field a button of its own.
        for (auto field : {&LanguagePanel::en_Button, &LanguagePanel::de_Button, &LanguagePanel::es_Button})
            panel->*field = &scene.CreateObject("button", &o).AddComponent<rt::Button>();
        scene.RunPendingStarts();
    }
    std::vector<bool> Usable() const {
        return {panel->en_Button->interactable, panel->de_Button->interactable, panel->es_Button->interactable};
    }

    // Declared before the scene and so destroyed after it, because the scene keeps a pointer to
    // it.
    rt::Localization table;
    rt::Scene scene;
    LanguagePanel* panel = nullptr;
};

TEST_F(LanguageChoice, OnlyTheOtherLanguagesCanBeChosen) {
    EXPECT_EQ(Usable(), (std::vector<bool>{false, true, true}));
    // The panel takes the language's name as written in the table's header, while the table
    // reports its short code.
    panel->SelectLanguage("German");
    EXPECT_EQ(table.CurrentLanguage(), "de");
    EXPECT_TRUE(scene.log().Contains("Changed language to: German"));
    EXPECT_EQ(Usable(), (std::vector<bool>{true, false, true}));
    panel->SelectLanguage("Spanish");
    EXPECT_EQ(Usable(), (std::vector<bool>{true, true, false}));
}

TEST_F(LanguageChoice, ALanguageTheTableLacksChangesNothing) {
    const std::size_t logged = scene.log().Entries().size();
    // "en" is refused although English is in the table, because it is a code and not a name. A
    // refused choice must not log anything either.
    for (const char* language : {"French", "en", ""}) panel->SelectLanguage(language);
    EXPECT_EQ(table.CurrentLanguage(), "en");
    EXPECT_EQ(scene.log().Entries().size(), logged);
    EXPECT_EQ(Usable(), (std::vector<bool>{false, true, true}));
}

// The options and the sounds over one settings store.
struct Volumes : ::testing::Test {
    Volumes() { scene.SetService<rt::SettingsStore>(&store); }

    // Builds a manager with all six sources and runs its start, where it reads the stored volumes.
    // Values that a test wants to see must therefore be in the store before this call.
    AudioManager& Audio() {
        auto& o = scene.CreateObject("AudioManager");
        auto& audio = o.AddComponent<AudioManager>();
        for (auto field : {&AudioManager::bg_nest, &AudioManager::bg_map, &AudioManager::bg_winter, &AudioManager::interF,
                           &AudioManager::interFDeathBell, &AudioManager::antsdied})
            audio.*field = &scene.CreateObject("source", &o).AddComponent<rt::AudioSource>("clip", 1.f, true);
        scene.RunPendingStarts();
        return audio;
    }

    rt::MemorySettingsStore store; // outlives the scene, as the game's services do
    rt::Scene scene;
};

TEST_F(Volumes, SoundsStartAtTheStoredVolumesOrHalf) {
    AudioManager& fresh = Audio();
    for (auto* s : {fresh.bg_nest.get(), fresh.bg_map.get(), fresh.bg_winter.get(), fresh.interF.get(), fresh.interFDeathBell.get(),
                    fresh.antsdied.get()})
        EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    // Removes the first manager completely before the second is built, so that the scene does not
    // hold two at once.
    scene.Destroy(&fresh.gameObject());
    scene.FlushDestroyed();

    store.SetFloat("volumeBg", 0.2f);
    store.SetFloat("volumeInterF", 0.9f);
    AudioManager& audio = Audio();
    for (auto* s : {audio.bg_nest.get(), audio.bg_map.get(), audio.bg_winter.get()}) EXPECT_FLOAT_EQ(s->volume(), 0.2f);
    for (auto* s : {audio.interF.get(), audio.interFDeathBell.get(), audio.antsdied.get()}) EXPECT_FLOAT_EQ(s->volume(), 0.9f);
}

TEST_F(Volumes, WinterMusicPausesTheMapAndSpringStopsWinter) {
    AudioManager& audio = Audio();
    audio.bg_map->Play();
    // The map music is paused and not stopped, and the winter music is stopped on the way back;
    // the checks keep these two states apart.
    audio.PlayWinterSound();
    EXPECT_TRUE(audio.bg_winter->IsPlaying());
    EXPECT_TRUE(audio.bg_map->IsPaused());
    audio.PlayRegularSound();
    EXPECT_TRUE(audio.bg_map->IsPlaying());
    EXPECT_FALSE(audio.bg_winter->IsPlaying());
    audio.PlayInterfaceSound();
    EXPECT_TRUE(audio.interF->IsPlaying());
}

TEST_F(Volumes, OptionsShowStoredVolumesAndStoreMovedSliders) {
    store.SetFloat("volumeBg", 0.3f);
    auto& o = scene.CreateObject("Options");
    auto& options = o.AddComponent<Options>();
    auto& music = scene.CreateObject("music", &o).AddComponent<rt::Slider>();
    auto& sounds = scene.CreateObject("sounds", &o).AddComponent<rt::Slider>();
    // Set without notifying, so nothing is stored yet. This volume has no stored value, which is
    // why 0.7 must survive the start, while the music slider takes the stored 0.3.
    sounds.SetValueWithoutNotify(0.7f);
    options.backgroundSlider = &music;
    options.interfaceSlider = &sounds;
    scene.RunPendingStarts();
    EXPECT_FLOAT_EQ(music.value(), 0.3f);
    EXPECT_FLOAT_EQ(sounds.value(), 0.7f) << "without a stored volume the slider keeps its own value";
    // Showing the options must not write the slider's own value into the store.
    EXPECT_FALSE(store.HasKey("volumeInterF"));

    sounds.SetValueWithoutNotify(0.1f);
    // Called by hand because the silent change above triggers nothing. It stores the slider's
    // current 0.1 under its own key and leaves the music volume at 0.3.
    options.SetVolumeInterF();
    EXPECT_FLOAT_EQ(store.GetFloat("volumeInterF"), 0.1f);
    EXPECT_FLOAT_EQ(store.GetFloat("volumeBg"), 0.3f);
}

} // namespace
} // namespace myrmica
