/*
 * Takes a room order from payment to finished room. BuildARoom checks the colony's stocks, pays,
 * and copies the grid's picked cell into roomsWithCounter; CheckIfRoomIsBuild then lowers the
 * count of each running record once per call and hands a finished one to the grid, whose MBs list
 * is what RoomEffects walks. So a room lives first in this class's list and then also in the
 * grid's. The stocks belong to the colony controller, and the pop-up, news and analytics hooks are
 * optional: a missing one is passed over.
 */
#include "nest/BuildLogic.h"

#include <algorithm>

#include "core/PlayerColonyController.h"
#include "core/StatsHandler.h"
#include "nest/BuildingGridLogic.h"
#include "nest/RoomCost.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

// The first two are needed for a room of whatever kind, after the kind's own check; kBaseWorkers
// is also the price of ExpandARoom.
constexpr int kBaseWorkers = 10;
constexpr int kBaseMaterial = 10;
constexpr int kCarbonPerTurn = 5;
constexpr int kFinishScore = 25;
constexpr int kBuildersBack = 5;

// Ids handed unchanged to the pop-up. The checks below use -1 for "no error", so an id must stay
// at 0 or above.
constexpr int kErrorWorkers = 3;
constexpr int kErrorSoldiers = 4;
constexpr int kErrorProteins = 5;
constexpr int kErrorCarbohydrate = 6;
constexpr int kErrorMaterials = 7;
constexpr int kErrorLice = 8;
constexpr int kErrorMushrooms = 9;

constexpr int kNewsBuilt = 0;
constexpr int kNewsUnderConstruction = 5;

} // namespace

BuildLogic* BuildLogic::instance(rt::Scene& scene) { return scene.Instance<BuildLogic>(); }

bool BuildLogic::OnAttach() {
    scene().SetInstance<BuildLogic>(this);
    return true;
}

void BuildLogic::OnDestroy() { scene().ClearInstance<BuildLogic>(this); }

void BuildLogic::Start() { buildingGridLogic = BuildingGridLogic::instance(scene()); }

// Looks the grid up again while the kept link is empty, so a call that comes before Start still
// finds it. The result can be null when the scene has no grid; callers test for that.
BuildingGridLogic* BuildLogic::grid() {
    if (!buildingGridLogic) buildingGridLogic = BuildingGridLogic::instance(scene());
    return buildingGridLogic.get();
}

// Unlike grid(), this dereferences at once: a colony controller must be in the scene before an
// order, a turn or a load reaches this class.
PlayerColonyController& BuildLogic::colony() { return *PlayerColonyController::Instance(scene()); }

void BuildLogic::ShowError(int type) {
    if (auto* popUp = errorMessageHandler.Get(scene())) popUp->ShowErrorMessage(type);
}

void BuildLogic::BuildEvent(int type) {
    if (auto* panel = eventPanel.Get(scene())) panel->BuildEvent(type);
}

// Names one shortfall at a time, in a fixed order: the kind's special stock comes before material,
// except for scouts, where material comes first. A lice farm with 4 lice and 10 material gives 8;
// with 5 lice and 29 material it gives 7. Kinds without a case have no requirement of their own
// and meet only the base amounts in BuildError.
int BuildLogic::KindCheckError(RoomType kind, const PlayerColonyController& c) {
    const int material = c.ConstructionMaterial();
    switch (kind) {
    case RoomType::dronebarracks: return material >= 40 ? -1 : kErrorMaterials;
    case RoomType::mushroomfarm:
        if (c.Mushroom() >= 5 && material >= 30) return -1;
        return c.Mushroom() >= 5 ? kErrorMaterials : kErrorMushrooms;
    case RoomType::licefarm:
        if (c.Lice() >= 5 && material >= 30) return -1;
        return c.Lice() >= 5 ? kErrorMaterials : kErrorLice;
    case RoomType::guardpost:
        if (c.SoldierAnts() >= 5 && material >= 20) return -1;
        return c.SoldierAnts() >= 5 ? kErrorMaterials : kErrorSoldiers;
    case RoomType::nursery:
        if (c.FoodProtein() >= 20 && material >= 20 && c.FoodCarbon() >= 20) return -1;
        if (c.FoodProtein() < 20) return kErrorProteins;
        return c.FoodCarbon() < 20 ? kErrorCarbohydrate : kErrorMaterials;
    case RoomType::scouts:
        if (material >= 20 && c.WorkerAnts() >= 15) return -1;
        return material < 20 ? kErrorMaterials : kErrorWorkers;
    default: return -1;
    }
}

// The kind's error wins over the base amounts. A guard post with 5 soldiers, 20 material and 9
// workers passes the kind check and then fails with 3.
int BuildLogic::BuildError(RoomType kind, const PlayerColonyController& c) {
    if (const int kindError = KindCheckError(kind, c); kindError >= 0) return kindError;
    if (c.WorkerAnts() < kBaseWorkers) return kErrorWorkers;
    if (c.ConstructionMaterial() < kBaseMaterial) return kErrorMaterials;
    return -1;
}

void BuildLogic::BuildARoom(int index) {
    BuildingGridLogic* g = grid();
    if (!g) return;
    BuildCell& picked = g->temporaryCell;
    // Without a picked cell there is nowhere to build (nothing tapped yet, or the pick was
    // already used by the construction started last): nothing is paid.
    if (!picked.MbCell()) {
        scene().log().Warning("No nest cell picked for a new room");
        return;
    }
    picked.roomType = static_cast<RoomType>(index);
    // A copy, because picked refers to the grid's own temporaryCell, which is emptied below while
    // the kind is still needed.
    const RoomType kind = picked.roomType;
    PlayerColonyController& c = colony();

    // A refused order leaves the cell picked, so another kind can be tried on it without a new
    // tap.
    if (const int error = BuildError(kind, c); error >= 0) return ShowError(error);

    Pay(kind);
    // Read before the counter goes up: the first construction gets 0 + 2 = 2 turns, the second 3,
    // whether or not earlier ones are finished.
    picked.turnsUntilFinished = rt::SaturatingAdd(roomCounter, 2);
    scene().log().Message("New room: " + RoomTypeName(kind));
    // The copy has to be stored before the pick is emptied; the site is then drawn from the stored
    // record, the only one that still holds the cell.
    roomsWithCounter.push_back(picked);
    picked = BuildCell{};
    if (auto* report = analytics.Get(scene())) report->RoomBuilt(RoomTypeName(kind));

    if (rt::SceneObject* buttons = holdsBuildButtons.get()) buttons->SetActive(false);
    g->CellWasSelectedForConstruction(roomsWithCounter.back(), false);
    roomCounter = rt::SaturatingAdd(roomCounter, 1);
    BuildEvent(kNewsUnderConstruction);
}

// Subtracts without testing, so BuildError must have passed for the same kind just before. The
// amounts come from RoomCost while the tests use the numbers in KindCheckError: a price changed in
// one place has to be changed in the other.
void BuildLogic::Pay(RoomType kind) {
    PlayerColonyController& c = colony();
    const RoomCost cost = RoomCost::Of(kind);
    if (cost.mushrooms) c.SetMushroom(c.Mushroom() - cost.mushrooms);
    if (cost.lice) c.SetLice(c.Lice() - cost.lice);
    if (cost.soldiers) c.SetSoldierAnts(c.SoldierAnts() - cost.soldiers);
    if (cost.carbon) c.SetFoodCarbon(c.FoodCarbon() - cost.carbon);
    if (cost.protein) c.SetFoodProtein(c.FoodProtein() - cost.protein);
    c.SetConstructionMaterial(c.ConstructionMaterial() - cost.material);
    c.SetWorkerAnts(c.WorkerAnts() - cost.workers);
}

void BuildLogic::ExpandARoom(int /*index*/) {
    PlayerColonyController& c = colony();
    if (c.WorkerAnts() < kBaseWorkers) return ShowError(kErrorWorkers);
    c.SetWorkerAnts(c.WorkerAnts() - kBaseWorkers);
}

void BuildLogic::RoomAndADDonProgress() { CheckIfRoomIsBuild(); }

bool BuildLogic::CheckIfRoomIsBuild() {
    PlayerColonyController& c = colony();
    BuildingGridLogic* g = grid();
    bool finished = false;
    for (BuildCell& record : roomsWithCounter) {
        const int t = record.turnsUntilFinished;
        // Finished records stay in the list with 0 turns and must not be completed a second time.
        if (t < 1) continue;
        if (t == 1) {
            if (g) g->ActivateCell(record, false);
            c.SetScore(rt::SaturatingAdd(c.Score(), kFinishScore));
            CompleteRoom(record.roomType);
            c.SetWorkerAnts(rt::SaturatingAdd(c.WorkerAnts(), kBuildersBack));
            BuildEvent(kNewsBuilt);
            finished = true;
        } else {
            BuildEvent(kNewsUnderConstruction);
        }
        record.turnsUntilFinished = t - 1;
        // Runs on the finishing turn too, after ActivateCell has switched the label off, so the 0
        // written then is not seen.
        if (g) g->ShowTurnsLeft(record);
        // Each running construction eats its own share, on its last turn as well, and a short
        // stock stops at 0: with three running, 12 goes to 7, 2 and 0. Construction goes on even
        // with nothing left.
        c.SetFoodCarbon(c.FoodCarbon() >= kCarbonPerTurn ? c.FoodCarbon() - kCarbonPerTurn : 0);
    }
    return finished;
}

void BuildLogic::CompleteRoom(RoomType kind) {
    PlayerColonyController& c = colony();
    // Decides on a second group of five workers; CheckIfRoomIsBuild returns the first five itself
    // for every kind.
    bool moreBuildersBack = true;
    switch (kind) {
    case RoomType::workerbarracks: c.ChangeWorkerMax(50); break;
    case RoomType::soldierbarracks: c.ChangeSoldierMax(30); break;
    case RoomType::foodstorage:
        c.ChangeProteinMax(100);
        c.ChangeCarbonMax(100);
        break;
    case RoomType::materialstorage: c.ChangeConstructionMaterialMax(20); break;
    case RoomType::dronebarracks:
    case RoomType::guardpost:
    case RoomType::nursery: break;
    case RoomType::scouts:
        c.SetScoutRoom(true);
        moreBuildersBack = false;
        break;
    default: moreBuildersBack = false; break;
    }
    // Most kinds send all ten builders back; the cemetery, the farms, the maintenance room
    // and the scout room keep five of them.
    if (moreBuildersBack) c.SetWorkerAnts(rt::SaturatingAdd(c.WorkerAnts(), kBuildersBack));
}

bool BuildLogic::AreRoomsinConstruction() const {
    // An empty list is not the test, because finished records are kept in it.
    return std::any_of(roomsWithCounter.begin(), roomsWithCounter.end(), [](const BuildCell& r) { return r.turnsUntilFinished > 0; });
}

void BuildLogic::RoomEffects() {
    BuildingGridLogic* g = grid();
    if (!g) return;
    PlayerColonyController& c = colony();
    // MBs holds placed cells only, so a room under construction has no effect yet. Effects add up
    // per room: two mushroom farms give 8 protein a turn. Obstacles fall through to the default.
    for (const BuildCell& placed : g->MBs) {
        switch (placed.roomType) {
        case RoomType::cemetery:
            c.SetDeadSoldierAnts(c.DeadSoldierAnts() - 2);
            c.SetDeadWorkerAnts(c.DeadWorkerAnts() - 2);
            break;
        case RoomType::mushroomfarm:
            c.SetFoodProtein(rt::SaturatingAdd(c.FoodProtein(), 4));
            StatsHandler::Prot(scene(), 4);
            break;
        case RoomType::licefarm:
            c.SetFoodCarbon(rt::SaturatingAdd(c.FoodCarbon(), 6));
            StatsHandler::CHD(scene(), 6);
            break;
        case RoomType::maintenance: c.SetNestHealth(rt::SaturatingAdd(c.NestHealth(), 1)); break;
        default: break;
        }
    }
}

void BuildLogic::RestoreConstructions(std::int32_t counter, std::vector<BuildCell> records) {
    roomCounter = counter;
    roomsWithCounter = std::move(records);
    BuildingGridLogic* g = grid();
    if (!g) return;
    // Only running records get their cell back here, which the later ActivateCell(record, false)
    // needs. Finished ones are passed over, or their rooms would be marked as sites again.
    for (BuildCell& record : roomsWithCounter)
        if (record.turnsUntilFinished > 0) g->CellWasSelectedForConstruction(record, true);
}

} // namespace myrmica
