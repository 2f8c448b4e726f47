/*
 * Produces the turn's event text and, for some outcomes, changes the colony's food, material, ants
 * or nest health. GenerateEvent draws a number from 1 to 33 and passes it to RandomOutcome when
 * dStages is -1; otherwise SwarmReport words the swarm's progress without changing the colony.
 * RandomOutcome looks in kFlavour first and then in its switch, which together cover each draw
 * exactly once. A new outcome therefore needs a number of its own and a wider draw in
 * GenerateEvent.
 */
#include "events/EventGenerator.h"

#include <array>

#include <fmt/format.h>

#include "core/GameLogic.h"
#include "core/Hooks/NestGrid.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "core/Turn.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

constexpr std::string_view kMainGroup = "EventMainEvent/";
constexpr std::string_view kDroneGroup = "EventPanelDrones/";

std::string Main(rt::Scene& scene, std::string_view name) { return Term(scene, std::string(kMainGroup) + std::string(name)); }
std::string Main(rt::Scene& scene, std::string_view name, int number) {
    return Term(scene, std::string(kMainGroup) + std::string(name), number);
}
std::string Drone(rt::Scene& scene, std::string_view name) { return Term(scene, std::string(kDroneGroup) + std::string(name)); }

// The outcomes that only say something, by draw.
constexpr std::array<std::pair<int, std::string_view>, 23> kFlavour{{
    {1, "NothingHappened"},
    {4, "Somethingelsehappened"},
    {7, "Weatherforecastfortonight"},
    {8, "Extinctionistherule"},
    {9, "Weatherforecastfortodaystayingdry"},
    {10, "Nesthumiditybalanced"},
    {11, "Weatherforecastpartlycloudy"},
    {12, "weatherforecastwindy"},
    {13, "weatherforecastfair"},
    {14, "weatherforecastsunny"},
    {19, "naturewillkillyou"},
    {20, "agroupofschoolkids"},
    {21, "workersevenelected"},
    {22, "antfelitstimetofightbigger"},
    {23, "queenlongnap"},
    {24, "queentidyup"},
    {25, "rumorssaywinterdangerous"},
    {26, "weatherforecastcloudywitchchanceofrain"},
    {27, "weatherforecastnothingsunshine"},
    {28, "liceherding"},
    {29, "workersevenmushrooms"},
    {30, "workersevennightbright"},
    {31, "someantsthingworkertalkstoomuch"},
}};

// Takes the grid from the game logic when there is one, otherwise searches the scene. Having no
// grid counts as having no guard post.
bool HasGuardPost(rt::Scene& scene) {
    NestGrid* grid = nullptr;
    if (auto* logic = GameLogic::instance(scene)) grid = logic->nestGrid.Get(scene);
    else grid = scene.FindObjectOfType<NestGrid>(true);
    return grid && grid->HasGuardPost();
}

std::string RandomOutcome(rt::Scene& scene, int r) {
    PlayerColonyController& c = *PlayerColonyController::Instance(scene);
    rt::Random& random = scene.random();
    // The table wins over the switch, so a case whose number also stands in kFlavour would never
    // run.
    for (const auto& [draw, term] : kFlavour)
        if (draw == r) return Main(scene, term);

    switch (r) {
    case 2: {
        const int n = random.Between(1, 3);
        // The strict comparison leaves at least one dead worker: with 3 dead and a draw of 2, one
        // remains, while with 2 dead and a draw of 2 nothing is removed.
        if (n < c.DeadWorkerAnts()) {
            c.SetDeadWorkerAnts(c.DeadWorkerAnts() - n);
            return Main(scene, "Workerswereabletoremove", n);
        }
        return Main(scene, "Winteriscoming");
    }
    case 3: {
        const int amount = random.Between(10, 30);
        c.SetFoodProtein(rt::SaturatingAdd(c.FoodProtein(), amount));
        return Main(scene, "Adeadinsectappeared", amount);
    }
    case 5: {
        const int amount = random.Between(10, 30);
        c.SetFoodCarbon(rt::SaturatingAdd(c.FoodCarbon(), amount));
        return Main(scene, "Afruitappeared", amount);
    }
    case 6: {
        const int n = random.Between(1, 3);
        // The find is taken whole or not at all: with room for 50, 48 + 2 fits but 49 + 2 is
        // refused. Passing this test also keeps the plain addition below from overflowing.
        if (static_cast<long long>(c.ConstructionMaterial()) + n > c.ConstructionMaterialMax()) return Main(scene, "Dontforgettoexpand");
        c.SetConstructionMaterial(c.ConstructionMaterial() + n);
        return Main(scene, "Yourantsfoundadepot", n);
    }
    case 15: {
        // Guards are checked before the store and before the second draw, so a guarded nest loses
        // nothing.
        if (HasGuardPost(scene)) return Main(scene, "guardspreventedatt");
        // At least 10 must be in store, which is the largest possible loss, so the result cannot
        // fall below 0.
        if (c.FoodCarbon() > 9) {
            const int n = random.Between(5, 10);
            c.SetFoodCarbon(c.FoodCarbon() - n);
            return Main(scene, "centipedeattackfirst") + Main(scene, "centipedeattacked", n);
        }
        return Main(scene, "strangesound");
    }
    case 16: {
        if (HasGuardPost(scene)) return Main(scene, "guardspreventedatt");
        // At least 21 workers are needed and at most 3 die, so 18 or more remain.
        if (c.WorkerAnts() > 20) {
            const int n = random.Between(1, 3);
            c.SetWorkerAnts(c.WorkerAnts() - n);
            c.SetDeadWorkerAnts(rt::SaturatingAdd(c.DeadWorkerAnts(), n));
            scene.log().Message("Event killed " + std::to_string(n) + " workers");
            return Main(scene, "centipedeattackfirst") + Main(scene, "centipedekillsworkers", n);
        }
        return Main(scene, "queenfeelslonely");
    }
    case 17:
        // The same test that keeps the workers within their limit makes the increment below safe
        // from overflow.
        if (static_cast<long long>(c.WorkerMax()) < static_cast<long long>(c.WorkerAnts()) + 1) return Main(scene, "makeroomforworkers");
        c.SetWorkerAnts(c.WorkerAnts() + 1);
        return Main(scene, "antjoined");
    case 18: {
        const int p = random.Between(1, 10);
        // Both stores lose the same percentage and are then cut to whole numbers, so small stores
        // suffer more: at 10 percent 55 becomes 49, and at 1 percent a store of 1 becomes 0.
        const float kept = 1.f - static_cast<float>(p) / 100.f;
        c.SetFoodCarbon(rt::TruncToInt(static_cast<float>(c.FoodCarbon()) * kept));
        c.SetFoodProtein(rt::TruncToInt(static_cast<float>(c.FoodProtein()) * kept));
        return Main(scene, "foodspoilage", p);
    }
    case 32: {
        // Repairs start from 94 at most and add up to 5, so health set here never exceeds 99.
        if (c.NestHealth() < 95) {
            const int n = random.Between(1, 5);
            c.SetNestHealth(c.NestHealth() + n);
            return Main(scene, "antsrepairednest", n);
        }
        return Main(scene, "queenthinksnestingoodshape");
    }
    case 33: {
        // The sum is widened because five int counts together could overflow. The limits are
        // strict and tested from the top: 100 still reads as dozens, 101 as hundreds, and 10 or
        // fewer adds no second sentence.
        const long long t = static_cast<long long>(c.WorkerAnts()) + c.SoldierAnts() + c.Drones() + c.Larva() + c.Eggs();
        std::string text = Main(scene, "theysayoneantcantchangeworld");
        if (t > 1000) text += Main(scene, "butwearethousands");
        else if (t > 100) text += Main(scene, "butwearehundreds");
        else if (t > 10) text += Main(scene, "butwearedozens");
        return text;
    }
    default: return {};
    }
}

std::string SwarmReport(rt::Scene& scene, int dStages) {
    const PlayerColonyController& c = *PlayerColonyController::Instance(scene);
    // A swarm in stages 0 to 2 that has no drones left is reported as starving. Stages 3 and 4
    // keep their own text whatever the drone count.
    if (dStages >= 0 && dStages <= 2 && c.Drones() <= 0) dStages = 5;
    const std::string alive = fmt::format(" {} {}", Drone(scene, "Alive"), c.Drones());
    switch (dStages) {
    case 0: return Drone(scene, "DroneStage") + ": 1/4: " + Drone(scene, "PreparationsUnderway") + alive;
    case 1: return Drone(scene, "DroneStage") + ": 2/4: " + Drone(scene, "Leaving") + alive;
    case 2: return Drone(scene, "DroneStage") + ": 3/4: " + Drone(scene, "LookingForMates") + alive;
    case 3: return Drone(scene, "DroneStage") + ": 4/4: " + Drone(scene, "YourDronesSurvivedAndstartedanest");
    case 4: return Drone(scene, Turn::IsItWinter(scene) ? "Dronesfroze" : "DronesDied");
    case 5: return Drone(scene, "YourDronesAreStarving");
    default: return {};
    }
}

} // namespace

std::string EventGenerator::GenerateEvent(rt::Scene& scene, int dStages, const std::string& eventOverride) {
    // Drawn even when a swarm report will be shown, so the shared generator advances in both
    // cases. The shift below turns 15 into the fruit find, 16 into the material find, and 17 and
    // 18 into outcomes that are only words.
    int r = scene.random().Between(1, 33);
    // The harsh outcomes wait until the third year; until then their draws fall on mild ones.
    if (r >= 15 && r <= 18 && PlayerColonyController::Instance(scene)->YearCounter() <= 1) r -= 10;
    const std::string text = dStages == -1 ? RandomOutcome(scene, r) : SwarmReport(scene, dStages);
    // This is the number after the shift; during a swarm it is logged although it did not choose
    // the text.
    scene.log().Message("Saw Event: " + std::to_string(r));
    return text + eventOverride;
}

} // namespace myrmica
