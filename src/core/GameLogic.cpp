#include "core/GameLogic.h"

#include <algorithm>
#include <limits>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/FeedingRules.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "core/StatsHandler.h"
#include "core/Terms.h"
#include "core/Turn.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

constexpr int kGroupSize = 5;

int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double HealthFactor(int health) {
    if (health >= 67) return 1.0;
    if (health >= 34) return 0.8;
    if (health >= 11) return 0.6;
    return 0.4;
}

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

GameLogic* GameLogic::instance(rt::Scene& scene) { return scene.Instance<GameLogic>(); }

bool GameLogic::OnAttach() {
    scene().SetInstance<GameLogic>(this);
    return true;
}

void GameLogic::OnDestroy() { scene().ClearInstance<GameLogic>(this); }

void GameLogic::Start() {
    playerColonyController = PlayerColonyController::Instance(scene());
    gridLink.Get(scene());
    eggLine.clear();
    FillEggSprites();
    colony().SetStartCarbon();
}

PlayerColonyController& GameLogic::colony() {
    if (!playerColonyController) playerColonyController = PlayerColonyController::Instance(scene());
    return *playerColonyController;
}

GameScreenModel* GameLogic::screen() { return GameScreenModel::instance(scene()); }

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

void GameLogic::FillEggSprites() {
    for (auto& slot : eggSprites) slot = {};
    rt::SceneObject* holder = eggSpriteHolder.get();
    if (!holder) return;
    for (std::size_t i = 0; i < eggSprites.size() && i < holder->ChildCount(); ++i) eggSprites[i] = holder->Child(i);
}

void GameLogic::ShowEggSlot(std::size_t index, bool shown) {
    if (index >= eggSprites.size()) return;
    if (rt::SceneObject* picture = eggSprites[index].get()) picture->SetActive(shown);
}

bool GameLogic::HasNursery() {
    auto* grid = nestGrid.Get(scene());
    return grid && grid->HasNursery();
}

// ---------------------------------------------------------------------------------------------
// Game and turn

void GameLogic::StartGame(bool fromSave) {
    rt::Scene& s = scene();
    s.log().Message(std::string("Game started; From save: ") + (fromSave ? "True" : "False"));
    PlayerColonyController& c = colony();
    if (fromSave) {
        // Nothing could be loaded: the player stays on the main menu, which says why.
        SavedGame* file = saveFile.Get(s);
        if (!file || !file->Load()) return;
    } else {
        StatsHandler::ClearStats(s);
        Turn::GenerateNewYear(s);
        EventData->protThisTurn = c.FoodProtein();
        EventData->carbonThisTurn = c.FoodCarbon();
    }
    if (auto* grid = mapGrid.Get(s)) grid->PrepareGrid(fromSave);
    ShowTutorial("start");
    if (auto* grid = nestGrid.Get(s)) grid->BuildStartingRooms(fromSave);
    SpawnAnts();
    SetSnow();
    if (auto* r = rivals.Get(s)) {
        if (fromSave) r->InitializeAI(-1);
        else if (c.AIStartCount() > 0) r->InitializeAI(c.AIStartCount());
    }
    playing = true;
    EventManager::TriggerEvent(scene(), Constants::GenericEventMessages::ResourceValuesChanged);
    if (auto* m = screen()) {
        m->mainMenuShown = false;
        m->gameCanvasShown = true;
        if (c.NM_repair() || c.NM_remove() || c.NM_expand()) m->gearsShown = true;
    }
}

void GameLogic::NextTurn() {
    if (gameOver) return;
    turnRunning = true;
    PlayTurn();
    turnRunning = false;
    // The player's turn begins: the resource bar looks ahead at the next meal.
    EventManager::TriggerEvent(scene(), Constants::GenericEventMessages::ResourceValuesChanged);
}

bool GameLogic::PlayerCanAct() const { return playing && !gameOver && !turnRunning; }

void GameLogic::PlayTurn() {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    StatsHandler::Save(s);
    EventManager::TriggerEvent(s, Constants::GenericEventMessages::GE_NextTurn);
    s.log().Message("Turn: " + std::to_string(c.Turn()) + "/" + std::to_string(c.Seasons().size()) +
                    " Year: " + std::to_string(c.YearCounter()));

    lastFeeding = {};
    if (c.NM_hibernate()) {
        Turn::Hibernate(s);
        IncreaseTurn(true);
        NestMaintenance(3);
        if (!gameOver)
            if (auto* panel = eventPanel.Get(s)) panel->ShowEventPanel(true);
        SpawnAnts();
        return;
    }

    if (Turn::IsItWinter(s)) ShowTutorial("winternew");
    NM_Effect();
    IncreaseTurn(false);
    if (auto* map = gridLink.Get(s)) map->MasterTurn();
    Feed();
    if (auto* r = rivals.Get(s)) r->AITurn();
    GenerateEvent();
    if (auto* rooms = buildLogic.Get(s)) rooms->RoomAndADDonProgress();
    SpawnAnts();
    if (!gameOver)
        if (auto* panel = eventPanel.Get(s)) panel->ShowEventPanel(false);
}

void GameLogic::Save() {
    if (gameOver) return;
    if (auto* file = saveFile.Get(scene())) file->Save();
}

void GameLogic::SaveOnLeave() {
    if (playing) Save();
}

void GameLogic::OnApplicationPause(bool paused) {
    if (paused) SaveOnLeave();
}

void GameLogic::OnApplicationQuit() { SaveOnLeave(); }

void GameLogic::SpawnAnts() {
    if (auto* display = ants.Get(scene())) display->SyncAnts();
}

void GameLogic::IncreaseTurn(bool hibernate) {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    if (c.DronesLeaving()) DronesAreLeaving();
    if (Turn::IsItLastTurn(s)) {
        if (auto* map = gridLink.Get(s)) map->WinterReset(hibernate);
        SetWorkerSoldiersBackToMax();
        SetCHDProtCONMatBackToMax();
    }
    Turn::IncreaseTurn(s);
    SetSnow();
    DegradeNest(c.NM_hibernate());
    if (!c.NM_hibernate()) {
        if (auto* rooms = buildLogic.Get(s)) rooms->RoomEffects();
        MatureEggs();
    }
    AddScore(25);
}

void GameLogic::Feed() {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    MapTurn* map = gridLink.Get(s);
    const FeedingInput in = FeedingNow();
    const FeedingResult fed = myrmica::Feed(in);
    lastFeeding = fed;

    c.SetFoodCarbon(fed.carbonAfterQueen);
    if (fed.queenStarved) GameOverScreen(0);
    // A group that came home to eat ends its order.
    for (int selection : fed.recalledGroups) NestMaintenance(selection);
    c.SetWorkerAnts(fed.workersAtHome);
    if (fed.starvedWorkers > 0) {
        s.log().Message("Workers starved: " + std::to_string(fed.starvedWorkers));
        c.SetDeadWorkerAnts(ClampToInt(c.DeadWorkerAnts() + fed.starvedWorkers));
    }
    c.SetSoldierAnts(fed.soldiersAtHome);
    if (fed.starvedSoldiers > 0) {
        s.log().Message("Soldiers starved: " + std::to_string(fed.starvedSoldiers));
        c.SetDeadSoldierAnts(ClampToInt(c.DeadSoldierAnts() + fed.starvedSoldiers));
    }
    if (fed.starvedLarvae > 0) s.log().Message("Larva starved: " + std::to_string(fed.starvedLarvae));
    c.SetLarva(fed.larvae);
    if (fed.starvedDrones > 0) s.log().Message("Drones starved: " + std::to_string(fed.starvedDrones));
    c.SetDrones(fed.drones);
    c.SetFoodProtein(fed.protein);
    c.SetFoodCarbon(fed.carbon);
    c.SetCarbonLastTurn(c.FoodCarbon());

    // Loneliness: nobody left at home or outside, and nothing that keeps the colony going.
    if (fed.workersEating == 0 && in.soldiersAtHome == 0 && in.workersOut == 0 && in.soldiersOut == 0 && !fed.queenStarved) {
        auto* rooms = buildLogic.Get(s);
        const bool building = rooms && rooms->AreRoomsinConstruction();
        const bool ordersOn = c.NM_remove() || c.NM_repair() || c.NM_expand();
        if (!building && !Turn::IsItFirstTurn(s) && !ordersOn && !(map && map->HasOutpost())) GameOverScreen(2);
    }
}

FeedingInput GameLogic::FeedingNow() {
    const PlayerColonyController& c = colony();
    MapTurn* map = gridLink.Get(scene());
    FeedingInput in;
    in.carbon = c.FoodCarbon();
    in.protein = c.FoodProtein();
    in.workersAtHome = c.WorkerAnts();
    in.soldiersAtHome = c.SoldierAnts();
    in.repairing = c.NM_repair();
    in.expanding = c.NM_expand();
    in.removing = c.NM_remove();
    in.workersOut = map ? map->WorkersOnTile() : 0;
    in.soldiersOut = map ? map->SoldiersOnTile() : 0;
    in.larvae = c.Larva();
    in.drones = c.Drones();
    return in;
}

FeedingResult GameLogic::ForecastFeeding() {
    FeedingInput in = FeedingNow();
    // The eggs that mature in the coming turn hatch before the meal and eat with the larvae.
    const auto maturing = std::count_if(eggLine.begin(), eggLine.end(), [](const Egg& egg) { return egg.turnsUntilFinished == 1; });
    in.larvae = rt::SaturatingAdd(in.larvae, static_cast<int>(std::min<long long>(maturing, std::numeric_limits<int>::max())));
    return myrmica::Feed(in);
}

void GameLogic::DegradeNest(bool isHibernating) {
    PlayerColonyController& c = colony();
    int loss = 1;
    if (isHibernating) loss = rt::RoundToInt(static_cast<float>(c.NestHealth()) * 0.33f);
    c.SetNestHealth(c.NestHealth() - loss);
    const int health = c.NestHealth();
    c.SetNestHealthFactor(HealthFactor(health));
    if (health <= 0) GameOverScreen(1);
}

void GameLogic::SetWorkerSoldiersBackToMax() {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    if (c.WorkerAnts() > c.WorkerMax()) {
        const int max = c.WorkerMax();
        const long long excess = static_cast<long long>(c.WorkerAnts()) - max;
        s.log().Message("Workers killed from nest size: " + std::to_string(excess));
        c.SetWorkerAnts(max);
        c.SetDeadWorkerAnts(ClampToInt(c.DeadWorkerAnts() + excess));
    }
    if (c.SoldierAnts() > c.SoldierMax()) {
        const int max = c.SoldierMax();
        const long long excess = static_cast<long long>(c.SoldierAnts()) - max;
        s.log().Message("Soldiers killed from nest size: " + std::to_string(excess));
        c.SetSoldierAnts(max);
        c.SetDeadSoldierAnts(ClampToInt(c.DeadSoldierAnts() + excess));
    }
}

void GameLogic::SetCHDProtCONMatBackToMax() {
    PlayerColonyController& c = colony();
    if (c.FoodCarbon() > c.CarbonMax()) c.SetFoodCarbon(c.CarbonMax());
    if (c.FoodProtein() > c.ProteinMax()) c.SetFoodProtein(c.ProteinMax());
    if (c.ConstructionMaterial() > c.ConstructionMaterialMax()) c.SetConstructionMaterial(c.ConstructionMaterialMax());
}

void GameLogic::SetSnow() {
    rt::Scene& s = scene();
    const Season season = Turn::CurrentSeason(s);
    if (IsWinterSeason(season) && static_cast<int>(season) <= static_cast<int>(Season::LateWinter)) {
        if (auto* m = screen()) {
            m->snowShown = true;
            m->snowEffectAlpha = 1.f;
        }
        if (auto* grid = mapGrid.Get(s)) grid->ToggleSnow(true);
        if (auto* audio = music.Get(s)) audio->PlayWinterSound();
    } else if (season == Season::EarlySpring) {
        if (auto* m = screen()) {
            m->snowShown = false;
            m->snowEffectAlpha = 0.f;
        }
        if (auto* audio = music.Get(s)) audio->PlayRegularSound();
    }
}

void GameLogic::GenerateEvent() {
    rt::Scene& s = scene();
    if (auto* generator = events.Get(s)) {
        const std::string text = generator->GenerateEvent(dStages, eventOverride);
        if (auto* panel = eventPanel.Get(s)) panel->SetEventText(text);
    }
    dStages = -1;
    eventOverride.clear();
}

// ---------------------------------------------------------------------------------------------
// Brood

void GameLogic::LayEggs() {
    PlayerColonyController& c = colony();
    const int cost = HasNursery() ? 2 : 4;
    if (c.FoodProtein() < cost) {
        ShowError(5);
        return;
    }
    ShowAndAddEggs();
    scene().log().Message("Layed Egg");
    c.SetFoodProtein(c.FoodProtein() - cost);
    c.SetEggs(static_cast<int>(std::min<std::size_t>(eggLine.size(), std::numeric_limits<int>::max())));
    AddScore(2);
}

void GameLogic::ShowAndAddEggs() {
    eggLine.push_back(Egg{2});
    const std::size_t n = eggLine.size();
    if (n >= 1 && n <= eggSprites.size()) ShowEggSlot(n - 1, true);
}

void GameLogic::MatureEggs() {
    PlayerColonyController& c = colony();
    int hatched = 0;
    for (Egg& egg : eggLine) {
        if (egg.turnsUntilFinished == 1) ++hatched;
        egg.turnsUntilFinished = rt::SaturatingAdd(egg.turnsUntilFinished, -1);
    }
    if (hatched > 0) c.SetLarva(rt::SaturatingAdd(c.Larva(), hatched));
    std::erase_if(eggLine, [](const Egg& egg) { return egg.turnsUntilFinished == 0; });
    const std::size_t n = eggLine.size();
    for (std::size_t i = n; i < eggSprites.size(); ++i) ShowEggSlot(i, false);
    c.SetEggs(static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max())));
}

void GameLogic::HatchWorker() {
    PlayerColonyController& c = colony();
    if (c.Larva() <= 0) return ShowError(2);
    if (c.FoodProtein() < 4) return ShowError(5);
    c.SetLarva(c.Larva() - 1);
    c.SetWorkerAnts(rt::SaturatingAdd(c.WorkerAnts(), 1));
    c.SetFoodProtein(c.FoodProtein() - 4);
    AddScore(10);
    if (auto* display = ants.Get(scene())) display->SpawnWorker();
    scene().log().Message("Hatched Worker");
    StatsHandler::HatchWorker(scene());
}

void GameLogic::HatchSoldier() {
    PlayerColonyController& c = colony();
    if (c.Larva() <= 0) return ShowError(2);
    if (c.FoodProtein() < 5) return ShowError(5);
    c.SetLarva(c.Larva() - 1);
    c.SetSoldierAnts(rt::SaturatingAdd(c.SoldierAnts(), 1));
    c.SetFoodProtein(c.FoodProtein() - 5);
    AddScore(15);
    if (auto* display = ants.Get(scene())) display->SpawnSoldier();
    scene().log().Message("Hatched Soldier");
    StatsHandler::HatchSoldier(scene());
}

void GameLogic::HatchDrone() {
    PlayerColonyController& c = colony();
    if (c.DronesLeaving()) return;
    if (c.Larva() <= 0) return ShowError(2);
    if (c.FoodProtein() < 10) return ShowError(5);
    if (c.FoodCarbon() < 10) return ShowError(6);
    c.SetLarva(c.Larva() - 1);
    c.SetDrones(rt::SaturatingAdd(c.Drones(), 1));
    c.SetFoodProtein(c.FoodProtein() - 10);
    c.SetFoodCarbon(c.FoodCarbon() - 10);
    AddScore(20);
    if (auto* display = ants.Get(scene())) display->SpawnDrone();
    scene().log().Message("Hatched Drone");
    StatsHandler::HatchDrone(scene());
}

// ---------------------------------------------------------------------------------------------
// Nest maintenance

void GameLogic::NestMaintenance(int selection) {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    GameScreenModel* m = screen();

    struct Order {
        bool (PlayerColonyController::*isOn)() const;
        void (PlayerColonyController::*set)(bool);
        std::string GameScreenModel::*label;
        const char* name;
    };
    static constexpr Order orders[] = {
        {&PlayerColonyController::NM_repair, &PlayerColonyController::SetNM_repair, &GameScreenModel::NM_Repair, "Nestrepair"},
        {&PlayerColonyController::NM_remove, &PlayerColonyController::SetNM_remove, &GameScreenModel::NM_Remove, "Dead Removal"},
        {&PlayerColonyController::NM_expand, &PlayerColonyController::SetNM_expand, &GameScreenModel::NM_Expand, "Expansion"},
    };

    if (selection >= 0 && selection <= 2) {
        const Order& o = orders[selection];
        if ((c.*o.isOn)()) {
            (c.*o.set)(false);
            c.SetWorkerAnts(rt::SaturatingAdd(c.WorkerAnts(), kGroupSize));
            if (m) m->*o.label = "Button/Send";
            s.log().Message(std::string("Disabled ") + o.name);
        } else if (c.WorkerAnts() < kGroupSize) {
            ShowError(3);
            return;
        } else {
            (c.*o.set)(true);
            c.SetWorkerAnts(c.WorkerAnts() - kGroupSize);
            if (m) m->*o.label = "Button/Working";
            s.log().Message(std::string("Enabled ") + o.name);
        }
    } else if (selection == 3) {
        if (c.NM_hibernate()) {
            c.SetNM_hibernate(false);
            if (m) {
                m->NM_HibernateButton.label = "Button/Hibernate";
                m->nextTurnButtonText = "Nest/Next Turn";
            }
            s.log().Message("Disabled Hibernation");
        } else {
            c.SetNM_hibernate(true);
            if (m) {
                m->NM_HibernateButton.label = "Button/Planned";
                m->nextTurnButtonText = "Button/Hibernate";
            }
            s.log().Message("Enabled Hibernation");
        }
    } else {
        return;
    }
    ShowGears(c.NM_repair() || c.NM_remove() || c.NM_expand());
}

void GameLogic::NM_Effect() {
    PlayerColonyController& c = colony();
    if (c.NM_repair()) c.SetNestHealth(rt::SaturatingAdd(c.NestHealth(), 4));
    if (c.NM_remove()) {
        c.SetDeadSoldierAnts(c.DeadSoldierAnts() - 4);
        c.SetDeadWorkerAnts(c.DeadWorkerAnts() - 4);
    }
    if (c.NM_expand()) {
        c.ChangeCarbonMax(3);
        c.ChangeProteinMax(3);
        c.ChangeConstructionMaterialMax(1);
        c.ChangeWorkerMax(1);
        auto* grid = nestGrid.Get(scene());
        if (grid && grid->HasSoldierBarracks()) c.ChangeSoldierMax(1);
    }
}

// ---------------------------------------------------------------------------------------------
// Drones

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

// ---------------------------------------------------------------------------------------------
// Game over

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
        m->gameOverTitle = title + std::to_string(c.YearCounter()) + " " +
                           Term(s, c.YearCounter() == 1 ? "GameOver/year" : "GameOver/years");
        if (texts.setsExplanation)
            m->gameOverAddDescribtion = texts.explanation.empty() ? std::string() : Term(s, texts.explanation);
    }
    if (auto* panel = eventPanel.Get(s)) panel->HidePanel();
    s.log().Message("GameOver, Reason: " + std::to_string(reasonCode));
    if (auto* file = saveFile.Get(s)) file->DeleteFile();
    if (auto* a = analytics.Get(s)) a->GameOver(c.Score(), c.YearCounter(), title);
}

} // namespace myrmica
