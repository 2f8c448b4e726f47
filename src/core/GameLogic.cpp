// The game itself: its start (new or loaded), its save when the player leaves, the component's
// life in the scene, and the small helpers the other GameLogic*.cpp files share.
#include "core/GameLogic.h"

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "core/StatsHandler.h"
#include "core/Turn.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

// Returns only what OnAttach registered; unlike the event bus, it does not search the scene.
GameLogic* GameLogic::instance(rt::Scene& scene) { return scene.Instance<GameLogic>(); }

bool GameLogic::OnAttach() {
    scene().SetInstance<GameLogic>(this);
    return true;
}

void GameLogic::OnDestroy() { scene().ClearInstance<GameLogic>(this); }

void GameLogic::Start() {
    playerColonyController = PlayerColonyController::Instance(scene());
    gridLink.Get(scene());
    // Empties the line, so stored eggs must be added after Start has run or they are lost.
    eggLine.clear();
    FillEggSprites();
    colony().SetStartCarbon();
}

// Looks the controller up again when the weak link is empty, so it also works before Start. The
// result is dereferenced unchecked: the scene must have a colony controller.
PlayerColonyController& GameLogic::colony() {
    if (!playerColonyController) playerColonyController = PlayerColonyController::Instance(scene());
    return *playerColonyController;
}

GameScreenModel* GameLogic::screen() { return GameScreenModel::instance(scene()); }

// The sum stops at the integer limit instead of wrapping round to a negative score.
void GameLogic::AddScore(int points) { colony().SetScore(rt::SaturatingAdd(colony().Score(), points)); }

void GameLogic::ShowTutorial(std::string_view place) {
    if (auto* t = tutorials.Get(scene())) t->ShowTutorial(place);
}

void GameLogic::ShowError(int type) {
    if (auto* e = errorPopUp.Get(scene())) e->ShowErrorMessage(type);
}

void GameLogic::ShowGears(bool show) {
    if (auto* s = screen()) s->gearsShown = show;
}

// Sets up a game in a fixed order: data first (loaded or fresh), then map, nest, ants, snow and
// rivals, and last the screen.
void GameLogic::StartGame(bool fromSave) {
    rt::Scene& s = scene();
    s.log().Message(std::string("Game started; From save: ") + (fromSave ? "True" : "False"));
    PlayerColonyController& c = colony();
    if (fromSave) {
        // Nothing could be loaded: the player stays on the main menu, which says why.
        SavedGame* file = saveFile.Get(s);
        // Leaving here keeps playing as it was, so after a failed load from the main menu
        // SaveOnLeave has no new game to write.
        if (!file || !file->Load()) return;
    } else {
        StatsHandler::ClearStats(s);
        Turn::GenerateNewYear(s);
        // Only a new game records its opening stores here; a loaded game brings its own record.
        EventData->protThisTurn = c.FoodProtein();
        EventData->carbonThisTurn = c.FoodCarbon();
    }
    if (auto* grid = mapGrid.Get(s)) grid->PrepareGrid(fromSave);
    ShowTutorial("start");
    if (auto* grid = nestGrid.Get(s)) grid->BuildStartingRooms(fromSave);
    SpawnAnts();
    SetSnow();
    if (auto* r = rivals.Get(s)) {
        // A loaded game passes -1 in place of a count. A new game passes its chosen number, say 3,
        // and with 0 makes no call.
        if (fromSave) r->InitializeAI(-1);
        else if (c.AIStartCount() > 0) r->InitializeAI(c.AIStartCount());
    }
    // Set only when the setup above is done; from here on, leaving the game saves it.
    playing = true;
    EventManager::TriggerEvent(scene(), Constants::GenericEventMessages::ResourceValuesChanged);
    if (auto* m = screen()) {
        m->mainMenuShown = false;
        m->gameCanvasShown = true;
        // The gears are only switched on here, when a maintenance order is already active;
        // otherwise their state is left alone.
        if (c.NM_repair() || c.NM_remove() || c.NM_expand()) m->gearsShown = true;
    }
}

void GameLogic::Save() {
    // A finished game writes nothing, so a dead colony does not replace the stored one.
    if (gameOver) return;
    if (auto* file = saveFile.Get(scene())) file->Save();
}

void GameLogic::SaveOnLeave() {
    if (playing) Save();
}

void GameLogic::OnApplicationPause(bool paused) {
    // Only going to the background saves; the call on resume, with paused false, does nothing.
    if (paused) SaveOnLeave();
}

void GameLogic::OnApplicationQuit() { SaveOnLeave(); }

void GameLogic::SpawnAnts() {
    if (auto* display = ants.Get(scene())) display->SyncAnts();
}

} // namespace myrmica
