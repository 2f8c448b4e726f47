// The two ends of a game: the drones released, their swarm's flight stage by stage and the
// colony it founds, which wins the game; and the colony's death.
#include <string>

#include "core/GameLogic.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "core/Turn.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

struct GameOverTexts {
    std::string_view title;
    std::string_view explanation; // empty: the line is emptied
    bool setsExplanation;
};

GameOverTexts TextsForReason(int reasonCode) {
    switch (reasonCode) {
    case 0: return {"GameOver/Queenstarved", "GameOver/CHDInfo", true};
    case 1: return {"GameOver/NestCollapsed", "GameOver/MaintenanceInfo", true};
    case 2: return {"GameOver/Lonliness", "GameOver/LonleynessInfo", true};
    case 3: return {"GameOver/QueenDied", "", true};
    default: return {"", "", false};
    }
}

} // namespace

void GameLogic::ReleaseDrones() {
    PlayerColonyController& c = colony();
    if (c.Drones() <= 0) return ShowError(0);
    GameScreenModel* m = screen();
    if (m) m->releaseDroneButton = {false, "Button/DronesLeaving"};
    c.SetDronesLeaving(true);
    scene().log().Message("Released Drones");
    if (m) m->hatchDroneButton.interactable = false;
}

void GameLogic::DronesAreLeaving() {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    const int stage = c.DroneStages();
    if (stage < 0 || stage > 3) return;

    const float drones = static_cast<float>(c.Drones());
    int survivors = 0;
    switch (stage) {
    case 0:
    case 1: {
        const float x = s.random().Range(1.f - 0.33f * static_cast<float>(stage), 1.f - 0.2f * static_cast<float>(stage));
        survivors = rt::RoundToInt(x * drones);
        break;
    }
    case 2: survivors = rt::SaturatingAdd(rt::RoundToInt(s.random().Range(0.33f, 0.7f) * drones), -1); break;
    default: survivors = rt::SaturatingAdd(rt::RoundToInt(s.random().Range(0.16f, 0.6f) * drones), -1); break;
    }
    c.SetDrones(survivors);

    // Winter is judged by the turn that is ending: the calendar has not moved yet.
    const bool lost = survivors <= 0 || (stage >= 2 && Turn::IsItWinter(s));
    GameScreenModel* m = screen();
    if (lost) {
        c.SetDrones(0);
        c.SetDroneStages(0);
        c.SetDronesLeaving(false);
        dStages = 4;
        if (m) m->releaseDroneButton = {true, "Ants/Dronen"};
        if (stage >= 2) s.log().Message("Drones are leaving dStage: 4");
        return;
    }
    if (stage < 3) {
        dStages = stage;
        s.log().Message("Drones are leaving dStage: " + std::to_string(stage));
        c.SetDroneStages(stage + 1);
        return;
    }
    dStages = 3;
    s.log().Message("Drones are leaving dStage: 3");
    c.SetDroneStages(0);
    if (m) m->releaseDroneButton = {true, "Ants/Dronen"};
    c.SetDrones(0);
    c.SetDronesLeaving(false);
    if (!gameWon) {
        c.SetScore(rt::SaturatingAdd(c.Score(), c.Score()));
        if (m) m->winScreenShown = true;
        gameWon = true;
    }
    if (auto* r = rivals.Get(s)) r->AddPlayerDroneColony();
    if (auto* a = analytics.Get(s)) a->Win(c.Score());
}

void GameLogic::GameOverScreen(int reasonCode) {
    // One colony dies once: a second cause in the same turn (a collapse, then the queen
    // starving) must not rename the cause or report the end twice.
    if (gameOver) return;
    gameOver = true;
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    const GameOverTexts texts = TextsForReason(reasonCode);
    const std::string title = texts.title.empty() ? std::string() : Term(s, texts.title);
    if (auto* m = screen()) {
        m->gameOverScreenShown = true;
        // Named by the year under way, as the season bar counts it: "after 0 years" read
        // wrong for a colony that died in its first year.
        m->gameOverTitle = title + std::to_string(c.YearCounter() + 1);
        if (texts.setsExplanation) m->gameOverAddDescribtion = texts.explanation.empty() ? std::string() : Term(s, texts.explanation);
    }
    if (auto* panel = eventPanel.Get(s)) panel->HidePanel();
    s.log().Message("GameOver, Reason: " + std::to_string(reasonCode));
    if (auto* file = saveFile.Get(s)) file->DeleteFile();
    if (auto* a = analytics.Get(s)) a->GameOver(c.Score(), c.YearCounter(), title);
}

} // namespace myrmica
