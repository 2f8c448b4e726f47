/*
 * Settles the colony's world map once per turn and resets it at the year's end. MasterTurn walks
 * the grid's cells in list order and puts each tile through a fixed chain of checks, reading the
 * state anew before each one, so the order of the steps decides what can happen to a tile in a
 * single turn. Ants are held either in the colony's counters or in the tile's own counts; a step
 * that credits the colony also sets the tile's count to 0, or the same ants would be credited
 * again. Results reach the rest of the game through tile events, colony counters and reports to
 * the rivals.
 */
#include "map/MapLogic.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Constants/TEventMessages.h"
#include "core/EventManager.h"
#include "core/PlayerColonyController.h"
#include "core/StatsHandler.h"
#include "core/Terms.h"
#include "core/Turn.h"
#include "map/Constants/GameColors.h"
#include "map/GridBuilder.h"
#include "map/MapRivals.h"
#include "map/Tile.h"
#include "map/TileFigures.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/Label.h"

namespace myrmica {

namespace {

using Colors = Constants::GameColors;
using Messages = Constants::TEventMessages;

// An outpost being upgraded still counts as working: its workers go on fetching, and hibernation
// does not freeze its ants. One being built or dismantled does not count.
bool IsOutpostAtWork(TileState s) { return s == TileState::Outpost || s == TileState::OutpostUpgrading; }

bool HasColonyAnts(const Tile& t) { return t.WorkersOnTile() > 0 || t.SoldiersOnTile() > 0; }

bool HoldsAnything(const Tile& t) { return t.TileContentCarbon() > 0 || t.TileContentProt() > 0 || t.TileContentMaterial() > 0; }

// Credits to the colony's counters and the turn's totals go through this saturating sum, because
// plain + on int is undefined once it overflows.
int Add(int a, int b) { return rt::SaturatingAdd(a, b); }

} // namespace

// Broader than IsOutpostAtWork: a building site and an outpost being dismantled count too. Without
// a grid the answer is false.
bool MapLogic::HasOutpost() const {
    const GridBuilder* grid = GridBuilder::instance(scene());
    if (!grid) return false;
    for (const auto& cell : grid->cellList) {
        const Tile* t = cell.get();
        if (!t) continue;
        const TileState s = t->tileState();
        if (s == TileState::Outpost || s == TileState::OutpostConstruction || s == TileState::OutpostDeconstruction ||
            s == TileState::OutpostUpgrading)
            return true;
    }
    return false;
}

void MapLogic::RaiseTileEvent(std::string_view message, Tile& tile) {
    EventManager::TriggerEvent(scene(), EventManager::TileEventName, std::string(message), &tile);
}

// --- The turn --------------------------------------------------------------------------------

void MapLogic::MasterTurn() {
    rt::Scene& s = scene();
    // Cleared before the check for grid and colony, so a turn without either reports no ants out
    // instead of last turn's numbers.
    workersOnTile = 0;
    soldiersOnTile = 0;
    GridBuilder* grid = GridBuilder::instance(s);
    PlayerColonyController* colony = PlayerColonyController::Instance(s);
    if (grid && colony) {
        const bool winter = Turn::IsItWinter(s);
        const bool lastTurn = Turn::IsItLastTurn(s);
        for (const auto& cell : grid->cellList) {
            Tile* tile = cell.get();
            if (!tile) continue;
            Tile& t = *tile;
            // Each step sees the state the steps before it left, so a tile may pass several.
            HarvestnFight(t);
            // HarvestnFight has already let the workers here fetch once. An outpost finished or
            // upgraded further down this chain gets its first pass through this block next turn.
            if (t.tileState() == TileState::Outpost) {
                colony->SetNestHealth(Add(colony->NestHealth(), t.OutpostNHMalus()));
                t.OutpostHarvesting();
                // Read after OutpostHarvesting. Outside harvest mode the workers go home after a
                // single fetch; in harvest mode they stay on the tile for the next turn.
                if (t.WorkersOnTile() > 0 && !t.OutpostHarvestMode()) {
                    colony->SetWorkerAnts(Add(colony->WorkerAnts(), t.WorkersOnTile()));
                    t.SetWorkersOnTile(0);
                }
            }
            if (t.tileState() == TileState::Discovering) ExplorersReturn(t);
            if (t.tileState() == TileState::ScaringAway) ScaredAway(t);
            if (t.tileState() == TileState::Returning) HarvestersReturn(t);
            if (t.tileState() == TileState::OutpostConstruction) {
                // A timer of 3 goes to 2, 1 and 0 on three turns, and the outpost stands on the
                // third.
                t.SetOutpostConstructionTimer(t.OutpostConstructionTimer() - 1);
                if (t.OutpostConstructionTimer() < 1) FinishOutpost(t, *grid);
            }
            // The timer is only tested here, not counted down. The -1 left by a finished building
            // or upgrade already passes the test.
            if (t.tileState() == TileState::OutpostDeconstruction && t.OutpostConstructionTimer() < 1) OutpostGone(t, *grid);
            // The report empties scoutingGroups, so the first home or scouting tile in the list
            // handles all the groups and later ones find nothing to report.
            if ((t.tileState() == TileState::Home || t.tileState() == TileState::Scouting) && !scoutingGroups.empty())
                ScoutsReport(t, *grid, *colony);
            if (t.tileState() == TileState::OutpostUpgrading) FinishUpgrade(t);
            // A spared tile skips the two sums below, so its ants are not part of this turn's
            // totals.
            if (winter && !Winter(t, *grid, *colony, lastTurn)) continue;
            workersOnTile = Add(workersOnTile, t.WorkersOnTile());
            soldiersOnTile = Add(soldiersOnTile, t.SoldiersOnTile());
        }
    }
    // Stands outside the check for grid and colony, so the banner follows the season even without
    // them.
    SetSeasonWarning();
}

void MapLogic::ExplorersReturn(Tile& t) {
    rt::Scene& s = scene();
    // 1 outside autumn and winter, 2 in autumn, 3 in winter; handed to DiscoverTile below.
    const int modifier = Turn::IsItAutumn(s) ? 2 : Turn::IsItWinter(s) ? 3 : 1;
    // The hints judge what the party found, before the season takes its share.
    if (TutorialHints* hints = tutorials.Get(s)) {
        // An enemy on the tile rules out protein as a reason for the harvest hint, but not
        // carbohydrate or material. A tile with carbohydrate and an enemy therefore sets both
        // hints.
        if (t.TileContentCarbon() > 0 || (t.TileContentProt() > 0 && !t.TileHasEnemy()) || t.TileContentMaterial() > 0)
            hints->SetWaitingForHarvest();
        if (t.TileHasEnemy()) hints->SetWaitingForFight();
    }
    // The party goes home before DiscoverTile runs, so the event is raised while the tile is still
    // Discovering, and only if ants stood on it.
    ReturnAnts(t, Messages::TE_tileExplored);
    t.DiscoverTile(modifier);
}

void MapLogic::BackToFoodOrDepleted(Tile& t) {
    // A tile the rivals or the harvesters left empty would otherwise keep its passing state
    // for the rest of the year, with nothing to tap.
    t.SetTileState(HoldsAnything(t) ? TileState::HasFood : TileState::Depleted);
}

void MapLogic::ScaredAway(Tile& t) {
    // The empty notification brings the ants home without raising an event.
    ReturnAnts(t, "");
    // The species id and the worker count are read off the tile, so this report has to come before
    // RemoveAI.
    if (MapRivals* rivals = GridBuilder::Rivals(scene())) rivals->Receiver(t.AiID(), "worker", t.AIWorkersOnTile(), 0);
    BackToFoodOrDepleted(t);
    t.SetLiberated(true);
    t.RemoveAI();
    t.EnableAntSprite("Undo");
    t.TriggerTileTextChange(Term(scene(), "Tile/Contains"), 0);
    t.SetBorderColor(Colors::AntColor);
}

void MapLogic::HarvestersReturn(Tile& t) {
    ReturnAnts(t, Messages::TE_returning);
    BackToFoodOrDepleted(t);
    t.EnableAntSprite("Undo");
    t.TriggerTileTextChange("", 0);
    t.SetBorderColor(Colors::AntColor);
}

void MapLogic::FinishOutpost(Tile& t, GridBuilder& grid) {
    // -1 stands for no building work in progress; finishing an upgrade and dismantling set the
    // same value.
    t.SetOutpostConstructionTimer(-1);
    t.SetTileState(TileState::Outpost);
    grid.TurnIntoOutpost(t);
    t.TriggerTileTextChange(Term(scene(), "Tile/Outpost"), 2);
    grid.EnableNeighbors(t, 2);
    t.SetChanceOfWinning(1);
    t.EnableAntSprite("Undo");
    // Drawn whether or not figures are shown, so that the game's draws never depend on them.
    const std::vector<Tile*> around = grid.DiscoverNeighbours(t, 1, 99);
    if (TileFigures* figures = t.figures()) figures->SpawnOutpostAnts(around);
    if (ConstructionNews* news = constructionNews.Get(scene())) news->BuildEvent(7);
    RaiseTileEvent(Messages::TE_outpostConstructed, t);
}

void MapLogic::OutpostGone(Tile& t, GridBuilder& grid) {
    t.SetOutpostConstructionTimer(-1);
    // The store is not consulted: unlike BackToFoodOrDepleted, this sets Depleted whatever was
    // left in it.
    t.SetTileState(TileState::Depleted);
    grid.TurnDestroyedNestIntoRegular(t, false);
    t.SetBorderColor(Colors::Yellow);
    t.ResetOutpost();
    t.TriggerTileTextChange(Term(scene(), "Tile/DestroyedOutpost"), 0);
    t.EnableAntSprite("Undo");
    RaiseTileEvent(Messages::TE_outpostDeconstructed, t);
}

void MapLogic::ScoutsReport(Tile& home, GridBuilder& grid, PlayerColonyController& colony) {
    rt::Scene& s = scene();
    home.EnableAntSprite("Undo");
    home.SetTileState(TileState::Home);
    const rt::Vec3 from = home.gameObject().WorldPosition();
    for (const int g : scoutingGroups) {
        // The group comes home whatever it finds. Its size is kept in scoutingGroups and not on
        // the home tile, so workers found there are logged and dropped, not credited.
        colony.SetWorkerAnts(Add(colony.WorkerAnts(), g));
        if (home.WorkersOnTile() > 0) s.log().Error("Home or scout has ants! Tile: " + home.name());
        home.SetWorkersOnTile(0);
        // Larger groups do better: a group of 3 succeeds on a draw of 1, 2 or 3, and one of 10 or
        // more on any draw from 1 to 10.
        const bool success = s.random().Between(1, 10) <= g;

        Tile* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const auto& cell : grid.cellList) {
            Tile* c = cell.get();
            // Only Forbidden tiles not yet scouted are candidates, which keeps a later group from
            // reporting a tile that is already marked.
            if (!c || c->tileState() != TileState::Forbidden || c->Content().scouted != 0) continue;
            // Success narrows the choice to tiles with carbohydrate and no mushroom. A group that
            // failed its draw still reports the nearest candidate, whatever it holds.
            if (success && (c->TileContentCarbon() < 1 || c->TileHasMushroom())) continue;
            const rt::Vec3 d = c->gameObject().WorldPosition() - from;
            const float squared = d.Dot(d);
            if (squared < best) { // among equals the first in map order stays
                best = squared;
                nearest = c;
            }
        }
        if (nearest) {
            nearest->MarkAsScouted();
            RaiseTileEvent(Messages::TE_tileScouted, *nearest);
        } else {
            // Raised when no candidate is left, not when the draw fails; the event then carries
            // the home tile.
            RaiseTileEvent(Messages::TE_scoutingfailed, home);
        }
    }
    // Without this the same groups would be credited to the colony again next turn.
    scoutingGroups.clear();
}

// No timer is checked, so an upgrade ends the first time the turn reaches the tile. MasterTurn's
// outpost block comes earlier in the chain and saw OutpostUpgrading, so it is skipped on that
// turn.
void MapLogic::FinishUpgrade(Tile& t) {
    t.SetTileState(TileState::Outpost);
    t.SetOutpostConstructionTimer(-1);
    t.TriggerTileTextChange(Term(scene(), "Tile/Outpost"), 2);
    t.SetBorderColor(Colors::AntColor);
    t.EnableAntSprite("Undo");
    if (ConstructionNews* news = constructionNews.Get(scene())) news->BuildEvent(8);
}

void MapLogic::AntsFreeze(Tile& t, PlayerColonyController& colony) {
    if (HasColonyAnts(t)) {
        // The log names one kind only, workers first; both kinds are added to the dead below.
        if (t.WorkersOnTile() > 0) scene().log().Message("Frozen workers: " + std::to_string(t.WorkersOnTile()));
        else scene().log().Message("Frozen soldiers: " + std::to_string(t.SoldiersOnTile()));
        RaiseTileEvent(Messages::TE_tileFrozen, t);
    }
    // The lower bound of 0 keeps a negative count on a tile from reducing the number of dead.
    colony.SetDeadWorkerAnts(Add(colony.DeadWorkerAnts(), std::max(t.WorkersOnTile(), 0)));
    colony.SetDeadSoldierAnts(Add(colony.DeadSoldierAnts(), std::max(t.SoldiersOnTile(), 0)));
    t.SetWorkersOnTile(0);
    t.SetSoldiersOnTile(0);
}

bool MapLogic::Winter(Tile& t, GridBuilder& grid, PlayerColonyController& colony, bool lastTurn) {
    rt::Scene& s = scene();
    // Ants die only on a tile that was already Freezing when this call began. The checks below
    // merely start the frost and warn, so ants are never warned and killed in the same call.
    if (t.WinterState() == WinterState::Freezing) {
        AntsFreeze(t, colony);
        // The harvesters have just died, so the tile goes back to waiting for new ones.
        if (t.tileState() == TileState::Harvesting) t.SetTileState(TileState::HasFood);
        t.EnableAntSprite("Undo");
        t.FreezeTile();
        return true;
    }
    const Season season = Turn::CurrentSeason(s);
    const TileState state = t.tileState();
    bool freeze = false;
    if (grid.IsInFreezingRange(t.name(), season)) {
        // A nest fight has usually become AINestexplored by now, because HarvestnFight ran first
        // this turn; the test for soldiers keeps those troops spared as well.
        const bool spared = state == TileState::Outpost || state == TileState::OutpostConstruction || state == TileState::AINestFight ||
                            (state == TileState::AINestexplored && t.SoldiersOnTile() > 0);
        if (spared) return false;
        freeze = true;
    } else {
        // The test below compares the state's number with 1 to 13, so reordering the TileState
        // values changes which tiles can freeze by chance. The draw stands before the neighbour
        // check, so tiles next to home use one up too, and moving it would shift later draws.
        const auto v = static_cast<int>(state);
        // The draw happens only for a tile that could freeze this way.
        freeze = season == Season::Winter && v >= 1 && v <= 13 && s.random().Between(0, 10) >= 9 && grid.IsNotNeighborOfHome(t.name());
    }
    if (freeze) {
        // On the last turn the tile still freezes, but no warning goes out.
        if (HasColonyAnts(t) && !lastTurn) RaiseTileEvent(Messages::TE_tileAntsInFreezingDanger, t);
        t.FreezeTile();
    }
    return true;
}

// --- Settling orders on a tile -----------------------------------------------------------------

void MapLogic::HarvestnFight(Tile& mb) {
    // Read once, before any branch changes it. Discovering, ScaringAway, Returning and Scouting
    // are left alone here because they have their own steps later in MasterTurn.
    const TileState s = mb.tileState();
    if (s == TileState::Discovering || s == TileState::HasFood || s == TileState::Returning || s == TileState::Scouting ||
        s == TileState::ScaringAway)
        return;
    // The colony must exist. MasterTurn checks this before its loop, and any other caller has to
    // do the same.
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    // Comes before the other branches: a tile marked done one turn, by a capture for example, is
    // settled here the next turn and is not captured or harvested a second time.
    if (mb.IsDone()) {
        SettleOutcome(mb, colony);
    } else if (mb.WorkersOnTile() >= 1 && s != TileState::Fighting && s != TileState::Capturing && s != TileState::AINestFight &&
               !IsOutpostAtWork(s) && s != TileState::Home && s != TileState::OutpostDeconstruction) {
        // Stray workers on the home tile (a damaged save) are the scouts' report's to drop; a
        // harvest would clean the home tile out and make it Depleted. Workers still fetching
        // from an outpost being dismantled come home with its dismantling, once: harvesting
        // its store would leave the outpost standing on a Depleted tile.
        Harvest(mb, colony);
    } else if (IsOutpostAtWork(s) && mb.WorkersOnTile() > 0) {
        FetchFromOutpost(mb, colony);
    } else if (s == TileState::Fighting) {
        // The fight is held up only while rival ants stand on the tile without harvesting it.
        if (!mb.TileHasAIAnts() || mb.AIHarvest()) {
            mb.SetTileState(TileState::HasEnemy);
            mb.SetIsDone(true);
            mb.SpawnFightSign();
            RaiseTileEvent(Messages::TE_readyToFight, mb);
        }
    } else if (s == TileState::Capturing) {
        SettleCapture(mb, colony);
    } else if (s == TileState::AINestFight) {
        // IsDone is not set, so the soldiers stay on the nest tile instead of being sent home by
        // SettleOutcome next turn.
        mb.SetTileState(TileState::AINestexplored);
        mb.SpawnFightSign();
        RaiseTileEvent(Messages::TE_readyToFight, mb);
    }
}

void MapLogic::SettleOutcome(Tile& t, PlayerColonyController& colony) {
    rt::Scene& s = scene();
    std::string text;
    const TileState state = t.tileState();
    if (state == TileState::HasLost) {
        text = t.TileContentNameOriginal();
        t.SetSoldiersOnTile(0); // the fight was lost with them
        t.SetTileState(TileState::HasEnemy);
    } else if (state == TileState::Capturing) {
        // A successful capture has called RemoveAI, which is what separates the two outcomes here:
        // with the rivals gone the tile is open to harvest, otherwise it is still an enemy's.
        if (t.TileHasAIAnts()) {
            text = Term(s, "Tile/Ants");
            t.SetTileState(TileState::HasEnemy);
        } else {
            text = Term(s, "Tile/Found");
            t.SetTileState(TileState::HasFood);
        }
        // Captured workers come home with the colony's own.
        colony.SetWorkerAnts(Add(colony.WorkerAnts(), t.WorkersOnTile()));
        t.EnableAntSprite("Undo");
        t.SetIsDone(false);
        t.SetWorkersOnTile(0);
    } else if (state == TileState::HasEnemy && t.SoldiersOnTile() > 0) {
        // IsDone stays set, so the tile comes back here each turn until its state or its soldiers
        // change.
        return; // the fight waits for the player to open it
    } else if (t.TileHasLice()) {
        text = Term(s, "Tile/Lice");
        t.SetSoldiersOnTile(0);
    } else if (state == TileState::AINestFight || state == TileState::AINestexplored) {
        t.SetTileState(TileState::AINestexplored);
        text = "\n " + t.GetNameOfAI() + " \n" + Term(s, "Tile/AntColony");
    } else if (t.TileHasEnemy() || HoldsAnything(t)) {
        text = "";
    } else {
        text = Term(s, "Tile/AreaCleaned");
        t.SetBorderColor(Colors::AntColor);
        t.EnableAntSprite("Undo");
        t.SetTileContentProt(0);
        t.SetTileState(TileState::Depleted);
    }
    t.TriggerTileTextChange(text, 0);
    // Shared by the branches that get this far. A lost fight and lice have set the count to 0
    // beforehand, so they bring nobody home.
    colony.SetSoldierAnts(Add(colony.SoldierAnts(), t.SoldiersOnTile()));
    t.EnableAntSprite("Undo");
    t.SetSoldiersOnTile(0);
    t.SetIsDone(false);
}

void MapLogic::Harvest(Tile& t, PlayerColonyController& colony) {
    rt::Scene& s = scene();
    const int w = t.WorkersOnTile();
    // Each worker can carry one unit of every kind at once: 10 workers on 25 carbohydrate, 4
    // protein and no material take 10, 4 and 0. The 15 left over need two more turns, of 10 and 5.
    const auto take = [w](int units) { return units >= 1 ? std::min(units, w) : 0; };
    const int chd = take(t.TileContentCarbon());
    const int prot = take(t.TileContentProt());
    const int mat = take(t.TileContentMaterial());
    t.SetTileContentCarbon(t.TileContentCarbon() - chd);
    t.SetTileContentProt(t.TileContentProt() - prot);
    t.SetTileContentMaterial(t.TileContentMaterial() - mat);

    const bool finished = t.TileContentCarbon() < 1 && t.TileContentProt() < 1 && t.TileContentMaterial() < 1;
    if (finished) {
        t.SetTileContentCarbon(0);
        t.SetTileContentProt(0);
        t.SetTileContentMaterial(0);
        // Makes HarvestnFight pass the tile to SettleOutcome next turn, which clears the mark
        // again.
        t.SetIsDone(true);
        t.SetIsEmpty(true);
        // Has to come before the carbohydrate credit further down, which reads the same flag.
        if (t.TileHasMushroom()) {
            colony.SetMushroom(Add(colony.Mushroom(), 3));
            t.SetTileHasMushroom(false);
        }
        colony.SetScore(Add(colony.Score(), 25));
        t.SetBorderColor(Colors::AntColor);
        t.EnableAntSprite("Undo");
        t.SetTileState(TileState::Depleted);
        colony.SetWorkerAnts(Add(colony.WorkerAnts(), w));
        // Raised before the count is cleared, so the tile still shows its workers at that moment.
        RaiseTileEvent(Messages::TE_harvestDone, t);
        t.SetWorkersOnTile(0);
    }

    if (prot > 0) {
        colony.SetFoodProtein(Add(colony.FoodProtein(), prot));
        StatsHandler::Prot(s, prot);
    }
    // Mushroom carbohydrate feeds the farm, not the store; only the last take is credited, once
    // the patch is gone.
    if (chd > 0 && !t.TileHasMushroom()) {
        colony.SetFoodCarbon(Add(colony.FoodCarbon(), chd));
        StatsHandler::CHD(s, chd);
    }
    if (mat > 0) colony.SetConstructionMaterial(Add(colony.ConstructionMaterial(), mat));
    t.TriggerTileTextChange(Term(s, finished ? "Tile/AreaCleaned" : "Tile/Harvesting"), 0);
}

void MapLogic::FetchFromOutpost(Tile& t, PlayerColonyController& colony) {
    // The loads still free. The caller makes sure there is at least one, which is why the
    // carbohydrate step below needs no test. Five workers at a store of 1, 3 and 4 take one of
    // each, then one protein and one material, and leave 0, 1 and 2.
    int c = t.WorkersOnTile();
    // One unit per worker, the kinds in turn.
    while (true) {
        bool taken = false;
        if (t.TileContentCarbon() > 0) {
            t.SetTileContentCarbon(t.TileContentCarbon() - 1);
            colony.SetFoodCarbon(Add(colony.FoodCarbon(), 1));
            StatsHandler::CHD(scene(), 1);
            --c;
            taken = true;
        }
        if (c > 0 && t.TileContentProt() > 0) {
            t.SetTileContentProt(t.TileContentProt() - 1);
            colony.SetFoodProtein(Add(colony.FoodProtein(), 1));
            StatsHandler::Prot(scene(), 1);
            --c;
            taken = true;
        }
        if (c >= 1 && t.TileContentMaterial() > 0) {
            t.SetTileContentMaterial(t.TileContentMaterial() - 1);
            colony.SetConstructionMaterial(Add(colony.ConstructionMaterial(), 1));
            --c;
            taken = true;
        }
        // Only a round that finds nothing gets here. If the last units also use up the last
        // workers, the method returns below instead and harvest mode stays on.
        if (!taken) {
            // The store is empty: the workers come home.
            t.SetTileContentCarbon(0);
            t.SetTileContentProt(0);
            t.SetTileContentMaterial(0);
            t.SetOutpostHarvestMode(false);
            t.EnableAntSprite("Undo");
            colony.SetWorkerAnts(Add(colony.WorkerAnts(), t.WorkersOnTile()));
            t.SetIsEmpty(false);
            t.SetWorkersOnTile(0);
            return;
        }
        if (c <= 0) return; // the rest waits for the next turn
    }
}

void MapLogic::SettleCapture(Tile& t, PlayerColonyController& colony) {
    rt::Scene& s = scene();
    const int r = s.random().Between(0, 100);
    // 50 and above is a capture, 20 to 49 a failure without losses, below 20 a failure that costs
    // soldiers. All three set IsDone, so SettleOutcome brings the ants home next turn.
    if (r >= 50) {
        t.SetIsDone(true);
        // Kept because it is needed again after the draw. With 45 rival workers the bound is 45 /
        // 10 = 4, so 1 to 3 are captured.
        const int rivalWorkers = t.AIWorkersOnTile();
        // An exclusive draw below 1 .. workers / 10: a small band yields one captive.
        const int n = std::max(s.random().Range(1, rivalWorkers / 10), 1);
        // From here the captives count as workers on the tile, and SettleOutcome adds them to the
        // colony's own.
        t.SetWorkersOnTile(Add(t.WorkersOnTile(), n));
        t.TriggerTileTextChange(std::to_string(n) + " " + Term(s, n <= 1 ? "Tile/WorkerWas" : "Tile/WorkersWere") + " " +
                                    Term(s, "Tile/Captured") + "\n" + Term(s, "Tile/Returning"),
                                2);
        if (MapRivals* rivals = GridBuilder::Rivals(s)) {
            // The captives are split off from the band: of 45 with 3 captured, 42 go back as
            // workers and 3 are booked as dead. Both reports need the id before RemoveAI.
            rivals->Receiver(t.AiID(), "worker", rivalWorkers - n, 0);
            rivals->Receiver(t.AiID(), "deadworker", n, 5);
        }
        t.SetLiberated(true);
        t.RemoveAI();
    } else if (r >= 20) {
        t.SetIsDone(true);
        t.TriggerTileTextChange(Term(s, "Tile/Failed") + "\n" + Term(s, "Tile/Returning"), 2);
        t.SetLiberated(false);
    } else {
        int k = s.random().Between(0, t.SoldiersOnTile() - 1);
        // Chosen from the raw draw. 0 and 1 both end up as one death, so the singular fits either.
        const std::string word = Term(s, k <= 1 ? "Tile/SoldierDied" : "Tile/SoldiersDied");
        t.SetIsDone(true);
        // At least one dies, never more than went.
        k = std::min(std::max(k, 1), std::max(t.SoldiersOnTile(), 0));
        t.TriggerTileTextChange(Term(s, "Tile/Failed") + "\n" + std::to_string(k) + " " + word + " " + Term(s, "Tile/Returning"), 2);
        t.SetLiberated(false);
        // Only the dead are taken off; the survivors stay on the tile until SettleOutcome credits
        // them.
        t.SetSoldiersOnTile(t.SoldiersOnTile() - k);
        colony.SetDeadSoldierAnts(Add(colony.DeadSoldierAnts(), k));
    }
}

void MapLogic::ReturnAnts(Tile& currentTile, std::string_view notification) {
    // With no ants there is nothing to bring home, and the notification is dropped too.
    if (!HasColonyAnts(currentTile)) return;
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    colony.SetWorkerAnts(Add(colony.WorkerAnts(), std::max(currentTile.WorkersOnTile(), 0)));
    colony.SetSoldierAnts(Add(colony.SoldierAnts(), std::max(currentTile.SoldiersOnTile(), 0)));
    currentTile.SetWorkersOnTile(0);
    currentTile.SetSoldiersOnTile(0);
    if (!notification.empty()) RaiseTileEvent(notification, currentTile);
}

// --- Season warning and the year's end ---------------------------------------------------------

void MapLogic::ShowSeasonWarning(bool shown, std::string_view term) {
    rt::SceneObject* banner = seasonWarning.get();
    if (!banner) return;
    banner->SetActive(shown);
    // A hidden banner keeps its old text; the next showing replaces it.
    if (!shown) return;
    if (auto* label = banner->GetComponentInChildren<rt::Label>(true)) label->text = Term(scene(), term);
}

void MapLogic::SetSeasonWarning() {
    rt::Scene& s = scene();
    if (Turn::IsItAutumn(s)) ShowSeasonWarning(true, "Season/WarningAutumn");
    else if (Turn::IsItWinter(s)) ShowSeasonWarning(true, "Season/WarningWinter");
    else ShowSeasonWarning(false, {});
}

void MapLogic::WinterReset(bool hibernate) {
    rt::Scene& s = scene();
    GridBuilder* grid = GridBuilder::instance(s);
    PlayerColonyController* colony = PlayerColonyController::Instance(s);
    if (!grid || !colony) return;
    MapRivals* rivals = GridBuilder::Rivals(s);
    // Collected first and opened after the loop, because a neighbour enabled during it could still
    // be reset when its own turn in the list came.
    std::vector<Tile*> reveal;
    std::vector<Tile*> outposts;
    for (const auto& cell : grid->cellList) {
        Tile* tile = cell.get();
        if (!tile) {
            s.log().Error("Winterreset, tile null");
            continue;
        }
        Tile& t = *tile;
        // Hibernation kills the ants left outside working outposts, and they must be counted
        // before ResetAfterWinter touches the tile.
        if (hibernate && !IsOutpostAtWork(t.tileState())) AntsFreeze(t, *colony);
        if (t.TileHasAIAnts() || t.AIWorkersOnTile() > 0 || t.AISoldiersOnTile() > 0) {
            if (rivals) {
                // Rival workers and soldiers go back to their colony's numbers before RemoveAI
                // takes them off the tile.
                rivals->Receiver(t.AiID(), "worker", t.AIWorkersOnTile(), 0);
                rivals->Receiver(t.AiID(), "soldier", t.AISoldiersOnTile(), 0);
            }
            t.RemoveAI();
        }
        const TileState state = t.tileState();
        // Hibernation resets the whole map; otherwise only frozen, undiscovered and depleted tiles
        // start over. Of the rest, rival nests and Forbidden tiles are left as they are, and the
        // others are revealed again.
        if (hibernate || t.WinterState() == WinterState::Frozen || state == TileState::Undiscovered || state == TileState::Depleted) {
            t.ResetAfterWinter();
        } else if (state != TileState::AINest && state != TileState::Forbidden) {
            t.SetBorderColor(Colors::AntColor);
            reveal.push_back(&t);
        }
        // Cleared only now, since the choice above still needs to know whether the tile was
        // Frozen.
        t.SetWinterState(WinterState::None);
        // The state is read again because the reset above may have changed it.
        if (IsOutpostAtWork(t.tileState())) outposts.push_back(&t);
    }
    for (Tile* t : reveal) grid->EnableNeighbors(*t, 1);
    for (Tile* t : outposts) {
        t->RemoveShade();
        t->TriggerTileTextChange("", 0);
        grid->EnableNeighbors(*t, 1);
        // An outpost that was not reset got the ordinary ant colour in the loop, so its own colour
        // has to be set afterwards.
        t->SetBorderColor(Colors::OutpostTile);
    }
    grid->ToggleSnow(false);
    grid->MakeStartTilesVisible();
    ShowSeasonWarning(false, {});
    // Comes last, so that these nests are discovered again after the resets and not covered by
    // them.
    if (rivals)
        for (Tile* nestTile : rivals->EnslavedAndDroneNestTiles())
            if (nestTile) nestTile->DiscoverTile(1);
}

} // namespace myrmica
