/*
 * Keeps the rival colonies as values in two lists: activeAIs for those in play and newAIs for
 * those founded since the last merge. InitializeAI creates colonies or ties loaded ones to their
 * nest tiles, AddDroneAI founds into newAIs, and AddNewAIs moves those across. Receiver and
 * FightLosses book what a colony gains and loses, and DestroyAI clears its marks from the map
 * before dropping the record. GetAIColonyDescribtion sees activeAIs alone, so a new colony takes
 * no bookings before the merge, while the checks for a taken id or nest and the save cover both
 * lists.
 */
#include "rivals/AIController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "map/GridBuilder.h"
#include "map/HexGrid.h"
#include "map/Tile.h"
#include "rivals/RivalRecords.h"
#include "runtime/Log.h"
#include "runtime/Mathf.h"
#include "runtime/Random.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/serial/JsonWriter.h"
#include "runtime/serial/RecordReader.h"
#include "runtime/serial/RecordWriter.h"
#include "services/GameAnalytics.h"

namespace myrmica {

namespace {

// The daughter nests of the player's drones, (row, column), round home.
// clang-format off
constexpr std::array<std::pair<int, int>, 11> kDroneNestTiles = {{
    {13, 8}, {14, 7}, {14, 8}, {16, 7}, {16, 8}, {17, 8}, {12, 7}, {12, 8}, {15, 9}, {18, 7}, {18, 8},
}};
// clang-format on

// New colonies keep out of the strip of columns 7 to 9 and rows 9 to 21 round home.
bool InHomeStrip(int column, int row) { return column >= 7 && column <= 9 && row >= 9 && row <= 21; }
// Both ends are included. PickNest tests and draws over this same range, so a free row found by
// the test can also be drawn.
constexpr int kFirstNestRow = 7, kLastNestRow = 23;

} // namespace

// The controller is registered under its base type, so it is looked up there and cast; the result
// is null when nothing, or another kind of SavedRivals, is registered.
AIController* AIController::instance(rt::Scene& scene) { return dynamic_cast<AIController*>(scene.Instance<SavedRivals>()); }

bool AIController::OnAttach() {
    scene().SetInstance<SavedRivals>(this);
    return true;
}

void AIController::OnDestroy() { scene().ClearInstance<SavedRivals>(this); }

GridBuilder* AIController::Grid() { return GridBuilder::instance(scene()); }

PlayerColonyController* AIController::Colony() { return PlayerColonyController::Instance(scene()); }

// A colony holds a tile only once its aiNest is set; its x and y alone reserve nothing.
bool AIController::NestNamed(const std::string& name) const {
    const auto holds = [&name](const AI& colony) {
        const Tile* nest = colony.aiNest.get();
        return nest && nest->name() == name;
    };
    return std::any_of(activeAIs.begin(), activeAIs.end(), holds) || std::any_of(newAIs.begin(), newAIs.end(), holds);
}

bool AIController::CheckIFIDExists(int id) const {
    // The colonies founded this turn count too: two daughters of one turn would share an id.
    const auto has = [id](const AI& colony) { return colony.id == id; };
    return std::any_of(activeAIs.begin(), activeAIs.end(), has) || std::any_of(newAIs.begin(), newAIs.end(), has);
}

void AIController::AINestNull() {
    if (auto* analytics = GameAnalytics::Instance(scene())) analytics->AINestNull();
}

// --- Creation and placement ------------------------------------------------------------------

void AIController::InitializeAI(int amount) {
    rt::Scene& s = scene();
    if (!hasColonyList_) {
        s.log().Error("aierror");
        if (auto* analytics = GameAnalytics::Instance(s)) analytics->AIError();
        return;
    }
    // A negative amount keeps the list as loaded. With 4 colonies, -1 becomes 4 and creates none,
    // while 6 adds two with the indexes 4 and 5; a smaller amount removes none.
    if (amount < 0) amount = static_cast<int>(activeAIs.size());
    const auto idTaken = [this](int id) { return CheckIFIDExists(id); };
    bool created = false;
    while (static_cast<int>(activeAIs.size()) < amount) {
        activeAIs.emplace_back(static_cast<int>(activeAIs.size()), AntRole::standard, s.random(), idTaken);
        created = true;
    }
    GridBuilder* grid = Grid();
    // The list no longer grows here, so the references stay good. When nothing was created, only
    // the link to the tile is restored and the map is left as it was loaded.
    for (AI& colony : activeAIs) {
        Tile* nest = PickNest(colony, colony.x, colony.y);
        colony.aiNest = nest;
        if (!created || !nest) continue;
        nest->TurnIntoAINest(colony.id, colony.AiName, colony.colorIndex);
        if (grid) grid->PlaceAI(*nest, false);
    }
    // Foragers of a loaded game walk now that their nests are known.
    std::vector<rt::Weak<Tile>> waiting = std::move(tilestospawnants);
    tilestospawnants.clear();
    // The queue was taken over first, so a tile queued during this loop goes to the member list
    // and does not disturb the walk. Tiles that are gone are skipped.
    for (const auto& weak : waiting)
        if (Tile* tile = weak.get()) tile->SetAIWorkersOnTile(tile->AIWorkersOnTile());
}

Tile* AIController::PickNest(AI& colony, int sx, int sy) {
    GridBuilder* grid = Grid();
    // Given coordinates are taken as they stand, without a test for the home strip or for another
    // nest. A zero in either one, such as (5, 0), means that a place is drawn.
    if (sx != 0 && sy != 0) {
        colony.x = sx;
        colony.y = sy;
    } else {
        rt::Random& random = scene().random();
        // One column is drawn and then kept. In columns 7 to 9 the strip leaves only rows 7, 8, 22
        // and 23, so four nests fill such a column; elsewhere all 17 rows are allowed.
        const int x = random.Between(3, 12);
        const auto free = [this, x](int y) { return !InHomeStrip(x, y) && !NestNamed(HexGrid::TileName(y, x)); };
        // A column whose every allowed row holds a nest already would be drawn from for ever.
        bool anyFree = false;
        for (int y = kFirstNestRow; y <= kLastNestRow && !anyFree; ++y) anyFree = free(y);
        // Leaves before x and y are written, so a colony without a place still has none and draws
        // again on the next InitializeAI.
        if (!anyFree) return nullptr;
        int y = 0;
        do y = random.Between(kFirstNestRow, kLastNestRow);
        while (!free(y));
        colony.x = x;
        colony.y = y;
    }
    if (!grid) return nullptr;
    Tile* tile = nullptr;
    // Cells are stored row by row: on a grid 15 wide, row 8 and column 4 give 8 * 15 + 4 = 124.
    // The bounds are tested while the numbers are signed, since a negative one would turn into a
    // huge index.
    if (colony.y >= 0 && colony.x >= 0 && colony.y < grid->rows && colony.x < grid->cols)
        tile = grid->TileAt(static_cast<std::size_t>(colony.y) * static_cast<std::size_t>(grid->cols) + static_cast<std::size_t>(colony.x));
    // The name confirms that the cell at this index really is the wanted one; a list in another
    // order gives null instead of a wrong nest.
    return tile && tile->name() == HexGrid::TileName(colony.y, colony.x) ? tile : nullptr;
}

Tile* AIController::PickDroneNest(AI& colony) {
    std::vector<std::pair<int, int>> candidates(kDroneNestTiles.begin(), kDroneNestTiles.end());
    rt::Random& random = scene().random();
    // Each occupied tile drawn is struck from the candidates, so the loop ends after 11 draws at
    // most, with null when all are taken. These tiles lie inside the strip that PickNest's own
    // draws avoid.
    while (!candidates.empty()) {
        const auto pick = static_cast<std::size_t>(random.Between(0, static_cast<int>(candidates.size()) - 1));
        const auto [row, column] = candidates[pick];
        if (NestNamed(HexGrid::TileName(row, column))) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
            continue;
        }
        // The pairs hold the row first: {13, 8} becomes x = 8 and y = 13.
        colony.x = column;
        colony.y = row;
        GridBuilder* grid = Grid();
        return grid ? grid->TileNamed(HexGrid::TileName(row, column)) : nullptr;
    }
    return nullptr;
}

void AIController::AddDroneAI(bool playerdrones, AntRole aRole) {
    rt::Scene& s = scene();
    if (!hasColonyList_) {
        if (auto* analytics = GameAnalytics::Instance(s)) analytics->AIDroneError();
        return;
    }
    const auto idTaken = [this](int id) { return CheckIFIDExists(id); };
    // The colony stays a local value until it has a tile, so a failed placement leaves no record
    // behind. The role counts only for a colony that is not the player's daughter.
    AI colony = playerdrones ? AI(true, idTaken) : AI(static_cast<int>(activeAIs.size()), aRole, s.random(), idTaken);
    Tile* nest = playerdrones ? PickDroneNest(colony) : PickNest(colony, 0, 0);
    if (!nest) {
        AINestNull();
        return;
    }
    // Must be set before the copy goes into newAIs: NestNamed reads it there, and without it a
    // second daughter of the same turn could draw this tile again.
    colony.aiNest = nest;
    newAIs.push_back(colony);
    nest->TurnIntoAINest(colony.id, colony.AiName, colony.colorIndex);
    if (GridBuilder* grid = Grid()) grid->PlaceAI(*nest, false);
    if (playerdrones) nest->DiscoverTile(1);
}

void AIController::AddNewAIs() {
    // Growing the list may move its elements, so no AI pointer or reference taken earlier may be
    // used after this.
    activeAIs.insert(activeAIs.end(), std::make_move_iterator(newAIs.begin()), std::make_move_iterator(newAIs.end()));
    // The moved-from records still count as elements; left in place, they would be merged and
    // saved a second time.
    newAIs.clear();
}

// --- What comes home ----------------------------------------------------------------------------

void AIController::Receiver(int activeId, std::string_view type, int amount, int _threat) {
    rt::Scene& s = scene();
    AI* colony = GetAIColonyDescribtion(activeId);
    if (!colony) {
        s.log().Message("AI not found in Receiver");
        if (auto* analytics = GameAnalytics::Instance(s)) analytics->AINotFound();
        return;
    }
    AI& c = *colony;
    // The setters of carbohydrate, workers and soldiers take the generator because passing a cap
    // can add a room; protein is simply cut off at its cap and needs none.
    rt::Random& random = s.random();
    // Returning ants raise only the count at home, and deaths reported here lower only the total.
    // Say 10 of 30 workers are out: 7 returning and 3 dead bring home from 20 to 27 and the total
    // from 30 to 27.
    if (type == "worker") c.workerAnts = rt::SaturatingAdd(c.workerAnts, amount);
    else if (type == "soldier") c.soldierAnts = rt::SaturatingAdd(c.soldierAnts, amount);
    else if (type == "deadworker") {
        c.SetTotalWorkers(rt::SaturatingAdd(c.TotalWorkers(), -amount), random);
        c.SetThreat(rt::SaturatingAdd(c.Threat(), _threat));
    } else if (type == "deadsoldier") c.SetTotalSoldiers(rt::SaturatingAdd(c.TotalSoldiers(), -amount), random);
    else if (type == "threat") c.SetThreat(rt::SaturatingAdd(c.Threat(), amount));
    else if (type == "chd") {
        c.SetCHD(rt::SaturatingAdd(c.CHD(), amount), random);
        c.SetPerturnCHDCollector(rt::SaturatingAdd(c.PerturnCHDCollector(), amount));
    } else if (type == "prot") {
        // The collector counts the whole delivery even when the store is full: 30 brought to a
        // stock of 140 with a cap of 150 leaves 150, yet the collector rises by 30.
        c.SetProt(rt::SaturatingAdd(c.Prot(), amount));
        c.SetPerturnProtCollector(rt::SaturatingAdd(c.PerturnProtCollector(), amount));
    } else s.log().Message("Error in Receiver");
}

// Unlike the deaths in Receiver, losses here come off the total and the count at home together.
// The total stops at 0 in its setter; the count at home is a plain field without that limit.
void AIController::FightLosses(int id, int soldiers, int workers, int threat) {
    AI* colony = GetAIColonyDescribtion(id);
    if (!colony) return;
    rt::Random& random = scene().random();
    colony->SetTotalSoldiers(rt::SaturatingAdd(colony->TotalSoldiers(), -soldiers), random);
    colony->soldierAnts = rt::SaturatingAdd(colony->soldierAnts, -soldiers);
    colony->SetTotalWorkers(rt::SaturatingAdd(colony->TotalWorkers(), -workers), random);
    colony->workerAnts = rt::SaturatingAdd(colony->workerAnts, -workers);
    colony->SetThreat(rt::SaturatingAdd(colony->Threat(), threat));
}

void AIController::SetAttackTimer(int id, int turns) {
    if (AI* colony = GetAIColonyDescribtion(id)) colony->SetAttackTimer(turns);
}

// --- Removal -----------------------------------------------------------------------------------

void AIController::DestroyAI(AI victim) {
    // The victim is a copy, so a caller may pass an element of activeAIs and the erase at the end
    // cannot pull it away. The map is cleared first; without a grid only the record goes.
    rt::Scene& s = scene();
    GridBuilder* grid = Grid();
    if (grid) {
        const std::string empty = Term(s, "Tile/Empty");
        for (const auto& cell : grid->cellList) {
            Tile* tile = cell.get();
            if (!tile || tile->AiID() != victim.id) continue;
            Tile& t = *tile;
            // Read once to choose the branch: a nest the player knows, a nest still unknown, or
            // any other tile marked with this colony's id.
            const TileState state = t.tileState();
            if (state == TileState::AINestrevealed || state == TileState::AINestexplored) {
                s.log().Warning("Removing explored/revealed AI Nest from tile " + t.name());
                if (PlayerColonyController* colony = Colony()) {
                    // The player's ants on the tile are booked home before the counts are zeroed.
                    // A negative count is taken as 0, so it cannot cost the colony ants.
                    colony->SetWorkerAnts(rt::SaturatingAdd(colony->WorkerAnts(), std::max(t.WorkersOnTile(), 0)));
                    colony->SetSoldierAnts(rt::SaturatingAdd(colony->SoldierAnts(), std::max(t.SoldiersOnTile(), 0)));
                }
                // Home means home: they are not on the tile any more.
                t.SetWorkersOnTile(0);
                t.SetSoldiersOnTile(0);
                t.EnableAntSprite("Undo");
                t.SetTileState(TileState::AINestDestroyed);
                // The player knew this nest: its ruin shows that the colony is gone.
                if (!t.Biome() || t.Biome()->name() != "AINestDestroyed") grid->TurnNestIntoDestroyedNest(t);
                t.TriggerTileTextChange(Term(s, "Tile/AntColonyDestroyed"), 0);
            } else if (state == TileState::AINest) {
                s.log().Warning("Removing AI Nest from tile " + t.name());
                // An unknown nest passes through the ruin to regular ground at once, so the player
                // finds no trace of it. The state and both names are set after these calls and
                // therefore have the last word.
                grid->TurnNestIntoDestroyedNest(t);
                grid->TurnDestroyedNestIntoRegular(t, true);
                t.SetTileState(TileState::Forbidden);
                t.SetTileContentNameOriginal(empty);
                t.SetTileContentName(empty);
            } else {
                // Carbohydrate alone is enough; protein counts only with neither an enemy nor a
                // mushroom on the tile. A tile with 20 protein and an enemy is not food.
                const bool food = t.TileContentCarbon() > 0 || (t.TileContentProt() > 0 && !t.TileHasEnemy() && !t.TileHasMushroom());
                // Forbidden and undiscovered tiles keep their state, so losing a rival does not
                // open them to the player.
                if (food && t.tileState() != TileState::Forbidden && t.tileState() != TileState::Undiscovered)
                    t.SetTileState(TileState::HasFood);
                // Asks for the state anew, because the step above may have changed it: a depleted
                // tile that has food is HasFood by now and is not turned into an enemy tile.
                if (t.AISoldiersOnTile() > 0 && t.tileState() == TileState::Depleted) {
                    // The insects they were fighting are still there.
                    t.SetTileState(TileState::HasEnemy);
                    t.SetTileHasEnemy(true);
                }
                if (t.tileState() == TileState::AINestDestroyed) {
                    // The biome is tested so that a nest already turned into a ruin is not
                    // converted twice.
                    if (!t.Biome() || t.Biome()->name() != "AINestDestroyed") grid->TurnNestIntoDestroyedNest(t);
                    t.TriggerTileTextChange(Term(s, "Tile/AntColonyDestroyed"), 0);
                } else {
                    t.TriggerTileTextChange(t.TileContentNameOriginal(), 0);
                }
                s.log().Warning("Removing AI from tile " + t.name());
            }
            // Comes last, since the branches above still read the rival soldiers on the tile.
            t.RemoveAI();
        }
    }
    // Only activeAIs is searched, and an unknown id changes nothing. The erase shifts the colonies
    // behind it, so pointers to them are no longer good.
    const auto it = std::find_if(activeAIs.begin(), activeAIs.end(), [&victim](const AI& c) { return c.id == victim.id; });
    if (it != activeAIs.end()) activeAIs.erase(it);
}

// --- Lookups -------------------------------------------------------------------------------------

AI* AIController::GetAIColonyDescribtion(int activeId) {
    // The pointer leads into the vector itself: use it at once and do not keep it across a call
    // that adds or removes colonies.
    const auto it = std::find_if(activeAIs.begin(), activeAIs.end(), [activeId](const AI& c) { return c.id == activeId; });
    return it == activeAIs.end() ? nullptr : &*it;
}

std::optional<RivalForces> AIController::FightForces(int id) {
    const AI* colony = GetAIColonyDescribtion(id);
    if (!colony) return std::nullopt;
    // A copy of the numbers, so it outlives changes to the list. It takes the totals, not the
    // counts at home, in the order difficulty, soldiers, workers.
    return RivalForces{colony->AIDifficulty(), colony->TotalSoldiers(), colony->TotalWorkers()};
}

// Compares the stored coordinates rather than aiNest, so it also works before the nest tile has
// been found.
AI* AIController::FindAIByTile(std::string_view tileName) {
    if (tileName.empty()) return nullptr;
    const auto it =
        std::find_if(activeAIs.begin(), activeAIs.end(), [tileName](const AI& c) { return HexGrid::TileName(c.y, c.x) == tileName; });
    return it == activeAIs.end() ? nullptr : &*it;
}

std::string AIController::GetAIName(int activeId) {
    const AI* colony = GetAIColonyDescribtion(activeId);
    return colony ? colony->AiName : std::string("Not found");
}

std::string AIController::GetAllAIs() const {
    // The word tells a missing list from an empty one, which gives an empty string. Otherwise each
    // id is followed by a line break.
    if (!hasColonyList_) return "null";
    std::string all;
    for (const AI& colony : activeAIs) all += std::to_string(colony.id) + "\n";
    return all;
}

rt::Color AIController::GetAntColor(int cindex) {
    // A colony whose colour index is still -1 gets the first colour, and an index past the end
    // gets the last. The table must hold at least one colour, since clamp needs an upper bound not
    // below the lower.
    return antColors[static_cast<std::size_t>(std::clamp(cindex, 0, static_cast<int>(antColors.size()) - 1))];
}

// The colonies founded this turn have their nest already: their foragers may be shown.
Tile* AIController::SpawnAnts(int aiid) {
    for (const std::vector<AI>* list : {&activeAIs, &newAIs})
        for (const AI& colony : *list)
            if (colony.id == aiid) return colony.aiNest.get();
    return nullptr;
}

AntRole AIController::AntTypeOf(int aiid) const {
    for (const std::vector<AI>* list : {&activeAIs, &newAIs})
        for (const AI& colony : *list)
            if (colony.id == aiid) return colony.AntType();
    // An unknown id gives a real species, so the answer does not tell whether the colony exists.
    return AntRole::Caregiver;
}

int AIController::GetAntType(int aiid) { return static_cast<int>(AntTypeOf(aiid)); }

// Remembers the tile weakly until InitializeAI has tied the colonies to their nests and sets its
// workers again.
void AIController::QueueForagers(Tile& tile) { tilestospawnants.emplace_back(&tile); }

Tile* AIController::FindAINest(const AI& colony) {
    GridBuilder* grid = Grid();
    return grid ? grid->TileNamed(HexGrid::TileName(colony.y, colony.x)) : nullptr;
}

std::vector<Tile*> AIController::EnslavedAndDroneNestTiles() {
    std::vector<Tile*> tiles;
    // A daughter colony that is also enslaved is listed once, and one whose nest is not found on
    // the map is left out.
    for (const AI& colony : activeAIs)
        if (colony.EnlsavedTimer() > 0 || colony.isDroneColony)
            if (Tile* nest = FindAINest(colony)) tiles.push_back(nest);
    return tiles;
}

// --- The save ----------------------------------------------------------------------------------

rt::serial::JsonValue AIController::ActiveAIRecords() {
    rt::serial::JsonWriter writer;
    // A colony founded on a turn without a rival turn (a hibernating one) has its nest on the
    // map already; it is saved with the others rather than lost.
    writer.StartArray();
    // The active colonies are written first, so their order survives loading; the new ones follow
    // and come back as active.
    for (const std::vector<AI>* list : {&activeAIs, &newAIs})
        for (const AI& colony : *list) rt::serial::WriteValue(writer, colony);
    writer.EndArray();
    return rt::serial::JsonValue::FromText(writer.Take());
}

void AIController::RestoreActiveAI(const rt::serial::JsonNode& records) {
    // Both lists are emptied, because the records already contain the colonies founded before the
    // merge.
    newAIs.clear();
    activeAIs.clear();
    // Anything but an array counts as no list: InitializeAI then reports an error and AddDroneAI
    // founds nothing. After a good read the nest links are still empty until InitializeAI sets
    // them.
    hasColonyList_ = records.IsArray();
    if (hasColonyList_) rt::serial::ReadValue(records, activeAIs);
}

std::string AIController::RecordsProblem(const rt::serial::JsonNode& records, const std::vector<TileContent>& tiles) const {
    return RivalRecords::Problem(records, tiles);
}

} // namespace myrmica
