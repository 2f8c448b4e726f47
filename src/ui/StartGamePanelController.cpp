/*
 * Collects the starting values from the setters and hands them to the colony when a game is
 * started. Each setter overwrites one field, and a field whose setter has not run keeps its
 * default from the class. StartGame then needs both the colony and the game logic in the scene.
 */
#include "ui/StartGamePanelController.h"

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

// The fraction is dropped, not rounded: 20.9 gives 20.
void StartGamePanelController::SetWorkerStart(float value) { workerStartValue = rt::TruncToInt(value); }
void StartGamePanelController::SetCHDStart(float value) { chdStartValue = rt::TruncToInt(value); }
void StartGamePanelController::SetProtStart(float value) { protStartValue = rt::TruncToInt(value); }
void StartGamePanelController::SetMaterialStart(float value) { materialStartValue = rt::TruncToInt(value); }
void StartGamePanelController::SetAIStart(float value) { aiStartValue = rt::TruncToInt(value); }

void StartGamePanelController::StartGame() {
    rt::Scene& s = scene();
    PlayerColonyController* colony = PlayerColonyController::Instance(s);
    GameLogic* logic = GameLogic::instance(s);
    // Both are checked before anything is written, so a failed start leaves the colony's values
    // untouched.
    if (!colony || !logic) {
        s.log().Error("A new game needs the colony and the turn controller in the scene");
        return;
    }
    colony->SetWorkerAnts(workerStartValue);
    colony->SetFoodCarbon(chdStartValue);
    colony->SetFoodProtein(protStartValue);
    colony->SetConstructionMaterial(materialStartValue);
    colony->SetAIStartCount(aiStartValue);
    // Called last, so the colony already holds all five values when the game starts.
    logic->StartGame(false);
}

std::vector<NamedControl> StartGamePanelController::Controls() const {
    return {
        {"workerSlider", ObjectOf(workerSlider)},     {"chdSlider", ObjectOf(chdSlider)}, {"protSlider", ObjectOf(protSlider)},
        {"materialSlider", ObjectOf(materialSlider)}, {"aiSlider", ObjectOf(aiSlider)},   {"startButton", ObjectOf(startButton)},
        {"closeButton", ObjectOf(closeButton)},
    };
}

} // namespace myrmica
