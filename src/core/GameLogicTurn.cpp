// The turn: its fixed order of steps, the calendar, the colony's meal, the nest's wear, the
// season's look and the end-of-turn event.
#include <algorithm>
#include <limits>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/FeedingRules.h"
#include "core/GameLogic.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "core/StatsHandler.h"
#include "core/Turn.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

// Lets callers add in 64 bits and store the result as an int, pinned to the int range instead of
// wrapping.
int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Each threshold belongs to the better band: 67 gives 1.0, 66 gives 0.8, and 10 or less, negatives
// included, gives 0.4.
double HealthFactor(int health) {
    if (health >= 67) return 1.0;
    if (health >= 34) return 0.8;
    if (health >= 11) return 0.6;
    return 0.4;
}

} // namespace

void GameLogic::NextTurn() {
    if (gameOver) return;
    // Keeps PlayerCanAct false while the steps run. PlayTurn returns early when hibernating, so
    // the flag is set and cleared out here, where both paths pass.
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

    // A hibernation turn has no meal, so the result of an earlier one must not linger.
    lastFeeding = {};
    if (c.NM_hibernate()) {
        Turn::Hibernate(s);
        IncreaseTurn(true);
        // Switches the hibernation off again. It has to follow IncreaseTurn, which reads the flag
        // to choose the nest's wear and to skip room effects and maturing eggs.
        NestMaintenance(3);
        if (!gameOver)
            if (auto* panel = eventPanel.Get(s)) panel->ShowEventPanel(true);
        SpawnAnts();
        return;
    }

    if (Turn::IsItWinter(s)) ShowTutorial("winternew");
    // Runs before the meal, so a group that Feed recalls has still done this turn's work, and
    // before IncreaseTurn, so raised limits already count in the year-end trimming.
    NM_Effect();
    IncreaseTurn(false);
    // Must precede Feed: the meal counts the ants out on tiles, and those figures come from the
    // last MasterTurn.
    if (auto* map = gridLink.Get(s)) map->MasterTurn();
    Feed();
    // Must precede GenerateEvent, which reads the rivals' messages from eventOverride and then
    // clears them.
    if (auto* r = rivals.Get(s)) r->AITurn();
    GenerateEvent();
    // After Feed, so a room completed by this step still counted as under construction when the
    // meal checked for loneliness.
    if (auto* rooms = buildLogic.Get(s)) rooms->RoomAndADDonProgress();
    SpawnAnts();
    // GameOverScreen has hidden the panel, and showing it here would bring it back over the end
    // screen.
    if (!gameOver)
        if (auto* panel = eventPanel.Get(s)) panel->ShowEventPanel(false);
}

void GameLogic::IncreaseTurn(bool hibernate) {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    if (c.DronesLeaving()) DronesAreLeaving();
    // Asked before the calendar moves, while the year's last turn is still the current one.
    // WinterReset goes first, then ants and stocks above their limits are cut.
    if (Turn::IsItLastTurn(s)) {
        if (auto* map = gridLink.Get(s)) map->WinterReset(hibernate);
        SetWorkerSoldiersBackToMax();
        SetCHDProtCONMatBackToMax();
    }
    Turn::IncreaseTurn(s);
    // Comes after the calendar step, so the look follows the season just entered.
    SetSnow();
    DegradeNest(c.NM_hibernate());
    if (!c.NM_hibernate()) {
        if (auto* rooms = buildLogic.Get(s)) rooms->RoomEffects();
        MatureEggs();
    }
    AddScore(25);
}

void GameLogic::Feed() {
    PlayerColonyController& c = colony();
    // A snapshot from before any order ends or ant dies; IsLonely below judges soldiers and ants
    // outside by these figures.
    const FeedingInput in = FeedingNow();
    const FeedingResult fed = myrmica::Feed(in);
    lastFeeding = fed;

    c.SetFoodCarbon(fed.carbonAfterQueen);
    if (fed.queenStarved) GameOverScreen(0);
    // A group that came home to eat ends its order.
    for (int selection : fed.recalledGroups) NestMaintenance(selection);
    // Must follow the recalls: NestMaintenance adds each returning group to the worker count, and
    // this replaces that sum with the meal's own figure.
    CountTheFed(fed);
    c.SetFoodProtein(fed.protein);
    c.SetFoodCarbon(fed.carbon);
    c.SetCarbonLastTurn(c.FoodCarbon());
    if (IsLonely(in, fed)) GameOverScreen(2);
}

// Writes the meal's totals as absolute numbers instead of subtracting losses. Starved workers and
// soldiers become corpses; starved larvae and drones are only logged.
void GameLogic::CountTheFed(const FeedingResult& fed) {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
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
}

bool GameLogic::IsLonely(const FeedingInput& in, const FeedingResult& fed) {
    // A single worker or soldier, at home or outside, rules loneliness out. A starved queen does
    // too, as that death has already been reported.
    if (fed.workersEating != 0 || in.soldiersAtHome != 0 || in.workersOut != 0 || in.soldiersOut != 0 || fed.queenStarved) return false;
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    auto* rooms = buildLogic.Get(s);
    const bool building = rooms && rooms->AreRoomsinConstruction();
    // Read after Feed has ended the recalled orders, so only groups still working keep the colony
    // alive.
    const bool ordersOn = c.NM_remove() || c.NM_repair() || c.NM_expand();
    MapTurn* map = gridLink.Get(s);
    // The first turn, a room in construction, a running order or an outpost each spares a colony
    // without ants.
    return !building && !Turn::IsItFirstTurn(s) && !ordersOn && !(map && map->HasOutpost());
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
    // Without a map no ants can be outside, so the meal counts none there.
    in.workersOut = map ? map->WorkersOnTile() : 0;
    in.soldiersOut = map ? map->SoldiersOnTile() : 0;
    in.larvae = c.Larva();
    in.drones = c.Drones();
    return in;
}

// Runs the same feeding rules as the real meal on a copy of today's figures, and touches neither
// the colony nor lastFeeding. With 3 larvae and 2 eggs at 1, it feeds 5 larvae.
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
    // Hibernation costs about a third: health 90 loses 30 (29.7 rounded) and drops to the 0.8
    // band, while health 1 loses nothing.
    if (isHibernating) loss = rt::RoundToInt(static_cast<float>(c.NestHealth()) * 0.33f);
    c.SetNestHealth(c.NestHealth() - loss);
    // Read back after the set, so the factor and the collapse check use the value the colony
    // really holds.
    const int health = c.NestHealth();
    c.SetNestHealthFactor(HealthFactor(health));
    if (health <= 0) GameOverScreen(1);
}

// Ants above the nest's limit die and become corpses: 45 workers under a limit of 40 leave 40 and
// add 5 dead. Numbers at or below the limit stay as they are.
void GameLogic::SetWorkerSoldiersBackToMax() {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    if (c.WorkerAnts() > c.WorkerMax()) {
        const int max = c.WorkerMax();
        // Widened before subtracting, so the difference cannot overflow an int.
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

// Only cuts downwards; whatever exceeds a limit is lost, and smaller stocks are untouched.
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
        // Only early spring takes the snow layers away and restores the regular music; the seasons
        // matching neither branch leave the look as it is.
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
    // Reset even when there is no generator, so this turn's drone stage and rival messages cannot
    // be told again next turn.
    dStages = -1;
    eventOverride.clear();
}

} // namespace myrmica
