#pragma once
// A game scene with the colony core and stand-ins for the subsystems it calls, each of which
// writes its calls into one journal so that tests can check what the turn did and in which order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameLogic.h"
#include "core/GameScreenModel.h"
#include "core/Hooks/AntDisplay.h"
#include "core/Hooks/ErrorPopUp.h"
#include "core/Hooks/GameEndAnalytics.h"
#include "core/Hooks/MapGrid.h"
#include "core/Hooks/MapTurn.h"
#include "core/Hooks/MusicControl.h"
#include "core/Hooks/NestGrid.h"
#include "core/Hooks/NestRooms.h"
#include "core/Hooks/RivalColonies.h"
#include "core/Hooks/SavedGame.h"
#include "core/Hooks/TurnEvents.h"
#include "core/Hooks/TurnPanel.h"
#include "core/Hooks/TutorialRequests.h"
#include "core/PlayerColonyController.h"
#include "events/EventGenerator.h"
#include "persistence/SaveLoad.h"
#include "runtime/Random.h"
#include "runtime/Scene.h"
#include "support/CountingSettingsStore.h"

namespace myrmica::testing {

using Journal = std::vector<std::string>;

class FakeMap : public rt::Component, public MapTurn, public MapGrid {
public:
    explicit FakeMap(Journal& journal) : journal_(journal) {}
    void MasterTurn() override {
        journal_.push_back("MasterTurn");
        if (onMasterTurn) onMasterTurn();
    }
    void WinterReset(bool hibernate) override { journal_.push_back(hibernate ? "WinterReset(true)" : "WinterReset(false)"); }
    int WorkersOnTile() const override { return workersOnTile; }
    int SoldiersOnTile() const override { return soldiersOnTile; }
    bool HasOutpost() const override { return outpost; }
    void PrepareGrid(bool fromSave) override { journal_.push_back(fromSave ? "PrepareGrid(true)" : "PrepareGrid(false)"); }
    void ToggleSnow(bool showSnow) override { journal_.push_back(showSnow ? "ToggleSnow(true)" : "ToggleSnow(false)"); }

    int workersOnTile = 0;
    int soldiersOnTile = 0;
    bool outpost = false;
    std::function<void()> onMasterTurn;

private:
    Journal& journal_;
};

class FakeNest : public rt::Component, public NestRooms, public NestGrid, public AntDisplay {
public:
    explicit FakeNest(Journal& journal) : journal_(journal) {}
    void RoomEffects() override { journal_.push_back("RoomEffects"); }
    void RoomAndADDonProgress() override { journal_.push_back("RoomAndADDonProgress"); }
    bool AreRoomsinConstruction() const override { return building; }
    void BuildStartingRooms(bool fromSave) override {
        journal_.push_back(fromSave ? "BuildStartingRooms(true)" : "BuildStartingRooms(false)");
    }
    bool HasNursery() const override { return nursery; }
    bool HasGuardPost() const override { return guardPost; }
    bool HasSoldierBarracks() const override { return soldierBarracks; }
    void SyncAnts() override { journal_.push_back("SyncAnts"); }
    void SpawnWorker() override { journal_.push_back("SpawnWorker"); }
    void SpawnSoldier() override { journal_.push_back("SpawnSoldier"); }
    void SpawnDrone() override { journal_.push_back("SpawnDrone"); }

    bool building = false;
    bool nursery = false;
    bool guardPost = false;
    bool soldierBarracks = false;

private:
    Journal& journal_;
};

class FakeRivals : public rt::Component, public RivalColonies {
public:
    explicit FakeRivals(Journal& journal) : journal_(journal) {}
    void InitializeAI(int amount) override { journal_.push_back("InitializeAI(" + std::to_string(amount) + ")"); }
    void AITurn() override {
        journal_.push_back("AITurn");
        if (onTurn) onTurn();
    }
    void AddPlayerDroneColony() override { journal_.push_back("AddPlayerDroneColony"); }
    std::function<void()> onTurn;

private:
    Journal& journal_;
};

// The interface shell: end-of-turn panel, tutorials, error pop-up and music; the turn's event
// is the real one.
class FakeShell : public rt::Component,
                  public TurnPanel,
                  public TurnEvents,
                  public TutorialRequests,
                  public ErrorPopUp,
                  public MusicControl {
public:
    explicit FakeShell(Journal& journal) : journal_(journal) {}
    std::string GenerateEvent(int dStages, const std::string& eventOverride) override {
        return EventGenerator::GenerateEvent(scene(), dStages, eventOverride);
    }
    void ShowEventPanel(bool hibernate) override { journal_.push_back(hibernate ? "ShowEventPanel(true)" : "ShowEventPanel(false)"); }
    void HidePanel() override { journal_.push_back("HidePanel"); }
    void SetEventText(const std::string& text) override {
        journal_.push_back("SetEventText");
        eventText = text;
    }
    void ShowTutorial(std::string_view place) override { tutorials.emplace_back(place); }
    void ShowErrorMessage(int type) override { errors.push_back(type); }
    void PlayWinterSound() override { journal_.push_back("PlayWinterSound"); }
    void PlayRegularSound() override { journal_.push_back("PlayRegularSound"); }

    std::string eventText;
    std::vector<std::string> tutorials;
    std::vector<int> errors;

private:
    Journal& journal_;
};

// The save file and the analytics sink: what the end of a game reports. Saving and loading are
// the real ones.
class FakeOutside : public rt::Component, public SavedGame, public GameEndAnalytics {
public:
    void Save() override { SaveLoad::Save(scene()); }
    bool Load() override { return SaveLoad::Load(scene()); }
    void DeleteFile() override { reports.push_back("DeleteFile"); }
    void Win(int score) override { reports.push_back("Win(" + std::to_string(score) + ")"); }
    void GameOver(int score, int year, const std::string& reason) override {
        reports.push_back("GameOver(" + std::to_string(score) + ", " + std::to_string(year) + ", " + reason + ")");
    }

    std::vector<std::string> reports;
};

// The core with every stand-in in place; `bare` leaves the other subsystems out.
struct CoreWorld {
    explicit CoreWorld(std::uint64_t seed = 1, bool bare = false)
        : scene(seed), bus(scene.CreateObject("EventSystem").AddComponent<EventManager>()),
          colony(scene.CreateObject("Colony").AddComponent<PlayerColonyController>()),
          screen(scene.CreateObject("Screen").AddComponent<GameScreenModel>()),
          logic(scene.CreateObject("GameLogic").AddComponent<GameLogic>()) {
        scene.SetService<rt::SettingsStore>(&settings);
        // The nursery's egg pictures, hidden until eggs are laid.
        eggHolder = &scene.CreateObject("EggSprites");
        for (int i = 0; i < GameLogic::kEggSpriteSlots; ++i) scene.CreateObject("egg" + std::to_string(i), eggHolder).SetActive(false);
        logic.eggSpriteHolder = eggHolder;
        EventManager::StartListening(scene, "ge_nextturn", this, [this] { journal.push_back("ge_nextturn"); });
        if (!bare) {
            auto& subsystems = scene.CreateObject("Subsystems");
            map = &subsystems.AddComponent<FakeMap>(journal);
            nest = &subsystems.AddComponent<FakeNest>(journal);
            rivals = &subsystems.AddComponent<FakeRivals>(journal);
            shell = &subsystems.AddComponent<FakeShell>(journal);
            outside = &subsystems.AddComponent<FakeOutside>();
        }
        scene.RunPendingStarts();
    }

    // A colony record with the given edits, put in place the way a load does.
    void Edit(const std::function<void(PlayerColony&)>& edit) {
        PlayerColony record = colony.Colony();
        edit(record);
        colony.SetPlayerColony(record);
    }

    // An integer draw from a to b that a test wants to come out as `wanted`.
    struct Draw {
        int a, b, wanted;
    };

    // Seeds the game generator so that its next integer draws give the wanted values in order.
    // Returns the seed, so a test can replay the draws that follow.
    std::uint64_t ForceDraws(const std::vector<Draw>& draws) {
        for (std::uint64_t seed = 1;; ++seed) {
            rt::Random probe(seed);
            bool all = true;
            for (const Draw& d : draws) all = all && probe.Between(d.a, d.b) == d.wanted;
            if (all) {
                scene.random().Seed(seed);
                return seed;
            }
        }
    }
    std::uint64_t ForceNextDraw(int a, int b, int wanted) { return ForceDraws({{a, b, wanted}}); }

    int EggPicturesShown() const {
        int shown = 0;
        for (std::size_t i = 0; i < eggHolder->ChildCount(); ++i) shown += eggHolder->Child(i)->activeSelf() ? 1 : 0;
        return shown;
    }

    std::vector<std::string> LogTexts() {
        std::vector<std::string> texts;
        for (const auto& e : scene.log().Entries()) texts.push_back(e.text);
        return texts;
    }

    // Causes named by the game-over routine, in order.
    std::vector<std::string> GameOvers() {
        std::vector<std::string> reasons;
        for (const auto& text : LogTexts())
            if (text.rfind("GameOver, Reason: ", 0) == 0) reasons.push_back(text.substr(18));
        return reasons;
    }

    bool Logged(const std::string& text) { return scene.log().Contains(text); }

    // Declared before the scene, so that it outlives everything the scene tears down.
    CountingSettingsStore settings;
    rt::Scene scene;
    Journal journal;
    EventManager& bus;
    PlayerColonyController& colony;
    GameScreenModel& screen;
    GameLogic& logic;
    rt::SceneObject* eggHolder = nullptr;
    FakeMap* map = nullptr;
    FakeNest* nest = nullptr;
    FakeRivals* rivals = nullptr;
    FakeShell* shell = nullptr;
    FakeOutside* outside = nullptr;
};

} // namespace myrmica::testing
