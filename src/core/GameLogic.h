#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Egg.h"
#include "core/EventPanelData.h"
#include "core/FeedingRules.h"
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
#include "core/SceneHook.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

class GameScreenModel;
class PlayerColonyController;

// Starts a game and runs its turns; also the colony's own orders between turns (brood, nest
// maintenance, drones) and the end of a game. A turn runs to completion in one call, in a fixed
// order, and reaches the other subsystems through their scene controllers (the hooks below);
// a subsystem that is not in the scene is skipped.
// By concern: GameLogic.cpp the game's start and save, GameLogicTurn.cpp the turn and its
// steps, GameLogicBrood.cpp eggs and hatching, GameLogicNestMaintenance.cpp the maintenance
// orders, GameLogicEnd.cpp the drones and the end of a game.
class GameLogic : public rt::Component {
public:
    static constexpr int kEggSpriteSlots = 21;

    // The scene's turn controller (set when it is created), or nullptr.
    static GameLogic* instance(rt::Scene& scene);

    // --- game and turn ---
    void StartGame(bool fromSave);
    void NextTurn();
    void Save();
    // Saves the game under way, if any: the player leaves it (main menu, quit, the window closes,
    // a phone sends the app to the background), and Continue must resume exactly here.
    void SaveOnLeave();
    void SpawnAnts();

    // --- brood ---
    void LayEggs();
    // Appends a new egg and shows its picture; a load calls it once per stored egg.
    void ShowAndAddEggs();
    void HatchWorker();
    void HatchSoldier();
    void HatchDrone();

    // --- nest maintenance: 0 repair, 1 remove corpses, 2 expand, 3 hibernate ---
    void NestMaintenance(int selection);
    void NM_Effect();

    // --- drones ---
    void ReleaseDrones();
    void DronesAreLeaving();

    // --- end of a game: 0 queen starved, 1 nest collapsed, 2 loneliness, 3 queen killed ---
    void GameOverScreen(int reasonCode);
    // A dead colony plays no further turn and is not saved again.
    bool IsGameOver() const { return gameOver; }

    // --- steps of the turn (public so that each can be exercised on its own) ---
    void IncreaseTurn(bool hibernate);
    void Feed();
    // The next turn's meal worked out on today's colony (with the eggs that will hatch before
    // it), so the player is warned before pressing next turn.
    FeedingResult ForecastFeeding();
    // A game is on screen and no turn is being played: the player may give orders.
    bool PlayerCanAct() const;
    // NextTurn is at work; it ends with a "valuesChanged" of its own.
    bool TurnRunning() const { return turnRunning; }
    void DegradeNest(bool isHibernating);
    void SetWorkerSoldiersBackToMax();
    void SetCHDProtCONMatBackToMax();
    void SetSnow();
    void GenerateEvent();
    void MatureEggs();

    // --- state ---
    // The end-of-turn panel's record, shared with the panel; a load replaces it.
    std::shared_ptr<EventPanelData> EventData = std::make_shared<EventPanelData>();
    // The drone swarm's report for this turn's event text: -1 none, 0..3 stage reached, 4 lost.
    int dStages = -1;
    // Appended to this turn's event text (the rivals put their news here).
    std::string eventOverride;
    // Stored: the first colony founded by drones doubled the score.
    bool gameWon = false;
    std::vector<Egg> eggLine;
    // What the last turn's meal left, for the end-of-turn panel.
    FeedingResult lastFeeding;
    // The nursery's egg pictures: the holder's first children, in child order.
    rt::Weak<rt::SceneObject> eggSpriteHolder;
    std::array<rt::Weak<rt::SceneObject>, kEggSpriteSlots> eggSprites;

    // --- the other subsystems, found in the scene on first use or set by the scene builder ---
    SceneHook<MapTurn> gridLink;
    SceneHook<MapGrid> mapGrid;
    SceneHook<NestRooms> buildLogic;
    SceneHook<NestGrid> nestGrid;
    SceneHook<AntDisplay> ants;
    SceneHook<RivalColonies> rivals;
    SceneHook<TurnPanel> eventPanel;
    SceneHook<TurnEvents> events;
    SceneHook<TutorialRequests> tutorials;
    SceneHook<ErrorPopUp> errorPopUp;
    SceneHook<MusicControl> music;
    SceneHook<SavedGame> saveFile;
    SceneHook<GameEndAnalytics> analytics;

protected:
    bool OnAttach() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    PlayerColonyController& colony();
    FeedingInput FeedingNow();
    // The meal's steps after the queen ate and the groups came home: who ate and who starved,
    // then whether anybody is left to keep the colony going.
    void CountTheFed(const FeedingResult& fed);
    bool IsLonely(const FeedingInput& in, const FeedingResult& fed);
    void PlayTurn();
    GameScreenModel* screen();
    void AddScore(int points);
    void ShowTutorial(std::string_view place);
    void ShowError(int type);
    void ShowGears(bool show);
    void FillEggSprites();
    void ShowEggSlot(std::size_t index, bool shown);
    bool HasNursery();

    rt::Weak<PlayerColonyController> playerColonyController;
    bool gameOver = false;
    // A game was started or loaded and is on screen.
    bool playing = false;
    bool turnRunning = false;
};

} // namespace myrmica
