// The rival colonies' turn: what their ants did on the map, their trips and raids, feeding,
// tribute, hatching, timers, daughters and deaths.
#include <algorithm>
#include <limits>

#include "core/Constants/TEventMessages.h"
#include "core/EventManager.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "core/StatsHandler.h"
#include "core/Terms.h"
#include "core/Turn.h"
#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "rivals/AIController.h"
#include "rivals/RivalTargets.h"
#include "runtime/Log.h"
#include "runtime/Mathf.h"
#include "runtime/Random.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

using Messages = Constants::TEventMessages;

// Leaves out the square root, so results compare only with other squared distances.
// maxDistanceForSoldiers is squared as well: its 100000 is a distance of about 316.
float SquaredDistance(rt::Vec3 a, rt::Vec3 b) {
    const rt::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// A quarter of a count, as the colonies' meals are measured: truncated toward zero.
int Quarter(int count) { return static_cast<int>(static_cast<float>(count) * 0.25f); }

// Four ants die for every missing unit of food; the count stays an int.
int FourTimes(int shortfall) {
    // Multiplied in 64 bits because four times a large shortfall can leave the int range. Callers
    // pass zero or a negative number, so only the lower bound needs a clamp: -3 gives -12.
    const long long v = 4LL * shortfall;
    return static_cast<int>(std::max<long long>(v, std::numeric_limits<int>::min()));
}

// A draw from 0 to count / 3 - 1: a third of a group at most dies, none of a group under six.
int ThirdAtMost(rt::Random& random, int count) { return count < 6 ? 0 : random.Between(0, count / 3 - 1); }

} // namespace

// Settles what earlier trips did on the map, then gives each colony its own step in list order,
// and only afterwards changes the list. Tiles go first so that ants and food coming home are
// handed in before new trips are sent, and so that a trip sent now first counts next turn.
void AIController::AITurn() {
    if (!hasColonyList_) return;
    rt::Scene& s = scene();
    GridBuilder* grid = Grid();
    // When the map cannot be gathered, a fresh view replaces last turn's, so the steps below do
    // not work on tiles kept from then.
    if (!grid || !map_.Gather(*grid)) map_ = RivalMapView{};
    PlayerColonyController* player = Colony();
    GameLogic* logic = GameLogic::instance(s);

    // The tile step runs even without a GameLogic; only its message is dropped then.
    if (std::optional<std::string> text = AITurnOnTiles(); text && logic) logic->eventOverride += *text;

    const bool firstTurn = Turn::IsItFirstTurn(s);
    const bool winter = Turn::IsItWinter(s);
    const int year = player ? player->YearCounter() : 0;
    rt::Random& random = s.random();
    // Trips go out only outside winter and the year's first turn.
    const bool tripsGoOut = !winter && !firstTurn && !activeAIs.empty();
    // Searched after the tile step, which empties some tiles and refills others. The lists hold
    // candidates only: a trip may occupy a tile that a later colony also finds in them, so Harvest
    // and Fight test each tile again.
    if (tripsGoOut) map_.FindTargets();

    for (AI& colony : activeAIs) {
        if (firstTurn) {
            if (player) colony.CalculatePlayerPotential(player->WorkerAnts(), player->SoldierAnts());
            // Rooms come in years 2, 4, 6 and so on. Without a player the year counts as 0 and
            // nothing is built.
            if (year >= 1 && year % 2 == 0) colony.BuildRandomRoom(random);
        }
        if (tripsGoOut) {
            // One trip per full fifty workers, but at least one: 49 workers make one trip, 120
            // make two.
            const int trips = std::max(1, colony.TotalWorkers() / 50);
            for (int trip = 0; trip < trips; ++trip) {
                // The wanted store is one unit per soldier and three per worker, so 10 soldiers
                // and 100 workers want 310. Protein is fetched only once this is covered and while
                // fewer than 300 units are held.
                const long long need = static_cast<long long>(colony.TotalSoldiers()) + 3LL * colony.TotalWorkers();
                if (colony.CHD() < need) {
                    const float distance = Harvest(colony, true);
                    // Harvest returns 0 when nobody went out, which with the default limit also
                    // means no raid. An enslaved colony sends no raids.
                    if (distance > maxDistanceForSoldiers && colony.EnlsavedTimer() == 0) Fight(colony);
                } else if (colony.Prot() <= 299) {
                    Harvest(colony, false);
                }
            }
        }
        // A dead colony is only noted here, as a copy. Erasing it from activeAIs inside this
        // range-for would invalidate the loop's iterators.
        if (FeedAIAnts(colony)) {
            s.log().Warning("AI " + std::to_string(colony.id) + " died");
            toBeKilledAIs.push_back(colony);
        }
        // Must run before the two collectors are reset, because the tribute is a share of what
        // they gathered.
        if (colony.EnlsavedTimer() > 0) BreakFreeFromBeingEnslaved(colony);
        colony.SetPerturnCHDCollector(0);
        colony.SetPerturnProtCollector(0);
        colony.HatchAnts(random);
        if (colony.AttackTimer() > 0) colony.SetAttackTimer(colony.AttackTimer() - 1);
        // Founding appends to newAIs, never to the list walked here.
        if (colony.SpawnDroneNest(random)) AddDroneAI(false, colony.AntType());
        // Hostility fades by one a turn, so the 25 points from one attack by the player take 25
        // turns to wear off.
        colony.SetThreat(colony.Threat() - 1);
    }

    // The dead are moved into a local list first, so DestroyAI does not work on the member being
    // walked. The clear gives the moved-from vector a definite empty state.
    std::vector<AI> dead = std::move(toBeKilledAIs);
    toBeKilledAIs.clear();
    for (AI& victim : dead) DestroyAI(std::move(victim));
    // Comes last because adding to activeAIs during the loop could reallocate it. A daughter
    // therefore has its first own step next turn.
    AddNewAIs();
}

// Settles each tile with rival ants by one of three cases: foragers at work, soldiers raiding
// insects, or soldiers raiding the player's harvest. Tiles that fit none are left as they are.
// Returns the event text if the player was raided, otherwise nothing.
std::optional<std::string> AIController::AITurnOnTiles() {
    rt::Scene& s = scene();
    rt::Random& random = s.random();
    const bool lastTurn = Turn::IsItLastTurn(s);
    PlayerColonyController* player = Colony();
    bool raided = false;
    int killed = 0;
    for (std::size_t i = 0; i < map_.Count(); ++i) {
        Tile& t = map_.At(i);
        if (!t.TileHasAIAnts() && t.AIWorkersOnTile() <= 0 && t.AISoldiersOnTile() <= 0) continue;
        const TileState state = t.tileState();
        const int id = t.AiID();
        // Player soldiers on the tile stop the foraging whatever its state, which also covers an
        // order to scare the foragers away.
        if (t.AIHarvest() && state != TileState::Fighting && state != TileState::Capturing && t.SoldiersOnTile() <= 0) {
            // Foragers left in peace.
            const auto goHome = [&] {
                Receiver(id, "worker", t.AIWorkersOnTile(), 0);
                t.RemoveAI();
            };
            // On the last turn foragers go home whatever is left, and gather nothing more that
            // turn.
            if (lastTurn) {
                goHome();
                t.TriggerTileTextChange("", 0);
                if (state == TileState::HasEnemy) t.SetTileState(TileState::HasFood);
                continue;
            }
            const bool carbohydrate = t.TileContentCarbon() > 0;
            if (!carbohydrate && t.TileContentProt() <= 0) continue;
            // With 30 units and 12 foragers the tile goes 30, 18, 6, 0, and the foragers leave in
            // the third turn, when it is empty.
            const int held = carbohydrate ? t.TileContentCarbon() : t.TileContentProt();
            // One unit per forager and turn.
            const int taken = std::min(held, std::max(t.AIWorkersOnTile(), 0));
            Receiver(id, carbohydrate ? "chd" : "prot", taken, 0);
            if (carbohydrate) t.SetTileContentCarbon(held - taken);
            else t.SetTileContentProt(held - taken);
            // While something is left the foragers stay, and the tile keeps its state and text.
            if (held - taken > 0) continue;
            goHome();
            t.TriggerTileTextChange(Term(s, "Tile/Empty"), 0);
            if (state == TileState::HasEnemy) t.SetTileState(TileState::Depleted);
            continue;
        }
        if (t.AISoldiersOnTile() > 0 && state != TileState::Fighting && !t.AIHarvest()) {
            // A raid on insects: losses in its first turn, the spoils in its second.
            if (t.AIFightTimer() <= 0) {
                // The spoils are handed over before the tile's protein is cleared. The tile then
                // becomes an ordinary food place with 10 to 100 units of carbohydrate, in steps of
                // ten.
                Receiver(id, "soldier", t.AISoldiersOnTile(), 0);
                Receiver(id, "prot", t.TileContentProt(), 0);
                t.SetTileContentProt(0);
                t.RemoveAI();
                t.SetIsDone(false);
                t.SetIsEmpty(false);
                t.SetTileHasEnemy(false);
                t.SetTileContentCarbon(10 * random.Between(1, 10));
                // Undiscovered and forbidden tiles keep their state, so a raid the player cannot
                // see does not open them.
                if (t.tileState() != TileState::Undiscovered && t.tileState() != TileState::Forbidden) t.SetTileState(TileState::HasFood);
                t.TriggerTileTextChange(Term(s, "Tile/Contains"), 1);
                t.SetTileHasAIAnts(false);
            } else {
                t.SetAIFightTimer(t.AIFightTimer() - 1);
                const int dead = ThirdAtMost(random, t.AISoldiersOnTile());
                t.SetAISoldiersOnTile(t.AISoldiersOnTile() - dead);
                // Fight took the raiders out of soldierAnts but not out of the colony's total, so
                // the losses have to be reported separately.
                Receiver(id, "deadsoldier", dead, 0);
            }
        } else if (t.AISoldiersOnTile() > 0 && state == TileState::Fighting && t.WorkersOnTile() > 0 && t.SoldiersOnTile() <= 0) {
            // A raid on the player's harvest.
            const int workers = t.WorkersOnTile();
            // Of 20 workers 0 to 5 die, and the survivors return to the player at once. Fewer than
            // six workers lose nobody.
            const int k = ThirdAtMost(random, workers);
            s.log().Message("AI killed " + std::to_string(k));
            if (player) {
                player->SetDeadWorkerAnts(rt::SaturatingAdd(player->DeadWorkerAnts(), k));
                player->SetWorkerAnts(rt::SaturatingAdd(player->WorkerAnts(), workers - k));
            }
            t.SetWorkersOnTile(0);
            // A tile with nothing left would keep fighting with nobody on it.
            t.SetTileState(t.TileContentCarbon() > 0 || t.TileContentProt() > 0 ? TileState::HasFood : TileState::Depleted);
            // The raiders return in the same turn and without losses.
            Receiver(id, "soldier", t.AISoldiersOnTile(), 0);
            t.RemoveAI();
            t.TriggerTileTextChange(Term(s, "Tile/Contains"), 1);
            t.EnableAntSprite("Undo");
            killed = rt::SaturatingAdd(killed, k);
            raided = true;
        }
    }
    // Decided by the raid and not by the deaths, so a raid that killed nobody is still announced
    // with 0.
    if (!raided) return std::nullopt;
    return "<color=red>\n" + Term(s, "EventMainEvent/AI_YourAntsWereAttackedDuringHarvest") + " " + std::to_string(killed) + " " +
           Term(s, "EventMainEvent/lost") + "</color>";
}

// Sends workers to the nearest suitable tile and returns the squared distance to it, or 0 when no
// trip was made. AITurn uses that distance to decide on a raid.
float AIController::Harvest(AI& colony, bool harvestCHD) {
    if (colony.workerAnts <= 0) return 0.f;
    // The row comes first: y, then x. A nest that is not on the map ends the trip here.
    const int nestIndex = map_.IndexOf(colony.y, colony.x);
    if (nestIndex < 0) return 0.f;
    const rt::Vec3 nest = map_.Position(static_cast<std::size_t>(nestIndex));
    int best = -1;
    float bestDistance = 0.f;
    for (const std::uint32_t index : harvestCHD ? map_.chdTargets : map_.protTargets) {
        // Only a nearer tile can win, so only a nearer one is checked.
        const float d = SquaredDistance(map_.Position(index), nest);
        if (best >= 0 && d >= bestDistance) continue;
        if (!RivalTargets::HarvestTarget(map_.At(index), harvestCHD)) continue;
        best = static_cast<int>(index);
        bestDistance = d;
    }
    if (best < 0) return 0.f;
    Tile& target = map_.At(static_cast<std::size_t>(best));
    const int amount = harvestCHD ? target.TileContentCarbon() : target.TileContentProt();
    // The colony decides how many workers it can spare for this amount. None means no trip, and
    // the tile stays untouched.
    const int workers = colony.RequestWorkerForHarvest(amount, harvestCHD, scene().random());
    if (workers <= 0) return 0.f;
    target.AddAIToTile(colony.id, colony.colorIndex, colony.AIDifficulty(), workers);
    return bestDistance;
}

// Sends soldiers to the nearest raid target, chosen as in Harvest. Nothing is resolved here:
// AITurnOnTiles settles the raid in later turns, by the state set below.
void AIController::Fight(AI& colony) {
    if (colony.soldierAnts <= 0) return;
    const int nestIndex = map_.IndexOf(colony.y, colony.x);
    if (nestIndex < 0) return;
    const rt::Vec3 nest = map_.Position(static_cast<std::size_t>(nestIndex));
    // Only a hostile colony goes for the player's harvest, and never the player's own daughters.
    const bool mayRaidPlayer = colony.Threat() >= 50 && !colony.isDroneColony;
    int best = -1;
    float bestDistance = 0.f;
    for (const std::uint32_t index : map_.raidTargets) {
        const float d = SquaredDistance(map_.Position(index), nest);
        if (best >= 0 && d >= bestDistance) continue;
        if (!RivalTargets::RaidTarget(map_.At(index), mayRaidPlayer)) continue;
        best = static_cast<int>(index);
        bestDistance = d;
    }
    if (best < 0) return;
    rt::Scene& s = scene();
    Tile& t = map_.At(static_cast<std::size_t>(best));
    t.SetAiID(colony.id);
    t.SetAIColor(colony.colorIndex);
    // At most 30 go: of 45 soldiers 15 stay home. Only soldierAnts falls; the total still counts
    // the raiders, so they go on eating in FeedAIAnts.
    const int soldiers = std::min(30, colony.soldierAnts);
    colony.soldierAnts -= soldiers;
    t.SetAISoldiersOnTile(soldiers);
    t.SetEnemyDifficulty(colony.AIDifficulty());
    // Any value but -1 counts as already drawn, so the fight pop-up makes no draw of its own for
    // this tile.
    t.SetRandomFactor(0);
    t.SetTileHasAIAnts(true);
    t.SetTileHasEnemy(false);
    const std::string fighting = Term(s, "Tile/AntsFighting");
    // The state picks the later outcome. A harvested tile turns to Fighting, which AITurnOnTiles
    // reads as a raid on the player; a tile with insects must not, or its raid would not be
    // settled as one on insects.
    if (t.tileState() == TileState::HasEnemy) {
        t.SetTileState(TileState::Depleted);
        t.TriggerTileTextChange(colony.AiName + "\n" + fighting, 0);
        EventManager::TriggerEvent(s, EventManager::TileEventName, std::string(Messages::TE_AIfound), &t);
    } else if (t.tileState() == TileState::Harvesting) {
        t.SetTileState(TileState::Fighting);
        t.TriggerTileTextChange(Term(s, "Tile/AttackedBy") + "\n " + colony.AiName + "\n " + Term(s, "Ants/Ant_plural"), 0);
        EventManager::TriggerEvent(s, EventManager::TileEventName, std::string(Messages::TE_AIattacksTile), &t);
    }
    t.SetTileContentName(colony.AiName + "\n" + fighting);
}

// Workers eat first, soldiers from what remains, and each shortfall kills ants of the group that
// went short. Returns true when the colony has died out. In winter only the soldiers eat.
bool AIController::FeedAIAnts(AI& colony) {
    rt::Scene& s = scene();
    rt::Random& random = s.random();
    if (!Turn::IsItWinter(s)) colony.SetCHD(colony.CHD() - Quarter(colony.TotalWorkers()), random);
    if (colony.CHD() <= 0) {
        // The loss is negative, so it is added. 100 workers eat 25; with 20 in store that leaves
        // -5, and 20 workers die. A store of exactly 0 kills no workers, but the soldiers below
        // still starve.
        const int lost = FourTimes(colony.CHD());
        colony.SetTotalWorkers(rt::SaturatingAdd(colony.TotalWorkers(), lost), random);
        // Falls by the same number although some workers may be out, so it can drop below zero.
        // Harvest accepts that by testing for <= 0.
        colony.workerAnts = rt::SaturatingAdd(colony.workerAnts, lost);
        colony.SetCHD(0, random);
        colony.SetTotalSoldiers(0, random);
        colony.soldierAnts = 0;
        s.log().Warning("AI #" + std::to_string(colony.id) + " starving");
        // After a famine fewer than five workers count as the end; a fed colony dies only with no
        // workers at all.
        return colony.TotalWorkers() < 5;
    }
    colony.SetCHD(colony.CHD() - Quarter(colony.TotalSoldiers()), random);
    // Unlike the workers' test this one leaves out zero: soldiers who eat the last unit are still
    // fed.
    if (colony.CHD() < 0) {
        const int lost = FourTimes(colony.CHD());
        colony.SetTotalSoldiers(rt::SaturatingAdd(colony.TotalSoldiers(), lost), random);
        colony.soldierAnts = rt::SaturatingAdd(colony.soldierAnts, lost);
        colony.SetCHD(0, random);
    }
    return colony.TotalWorkers() <= 0;
}

bool AIController::BreakFreeFromBeingEnslaved(AI& colony) {
    rt::Scene& s = scene();
    // The player gets a quarter of what came in, rounded down: 30 units gathered give 7.
    colony.PerTurnCHDIncome = std::max(0, colony.PerturnCHDCollector() / 4);
    colony.PerTurnProtIncome = std::max(0, colony.PerturnProtCollector() / 4);
    if (PlayerColonyController* player = Colony()) {
        player->SetFoodCarbon(rt::SaturatingAdd(player->FoodCarbon(), colony.PerTurnCHDIncome));
        player->SetFoodProtein(rt::SaturatingAdd(player->FoodProtein(), colony.PerTurnProtIncome));
    }
    StatsHandler::CHD(s, colony.PerTurnCHDIncome);
    StatsHandler::Prot(s, colony.PerTurnProtIncome);
    s.log().Message("AI Slavery income: CHD: " + std::to_string(colony.PerTurnCHDIncome) +
                    " Prot: " + std::to_string(colony.PerTurnProtIncome));
    // The timer counts down to 1 and waits there, since 0 means free. From 5 it takes four turns
    // to reach 1, and the draws below start in the turn after.
    if (colony.EnlsavedTimer() >= 2) {
        colony.SetEnlsavedTimer(colony.EnlsavedTimer() - 1);
        return false;
    }
    // A chance of 5 in 100 per turn. Until it succeeds the colony stays enslaved and keeps paying.
    if (s.random().Between(1, 100) > 5) return false;
    if (GameLogic* logic = GameLogic::instance(s))
        logic->eventOverride += "\n<color=Red>" + Term(s, "EventMainEvent/AI_AntColonyRebelled") + "</color>";
    if (Tile* nest = FindAINest(colony)) nest->TriggerTileTextChange(colony.AiName + "\n" + Term(s, "Tile/AntColony"), 2);
    // Zero ends the tribute and lets AITurn send this colony's raids again.
    colony.SetEnlsavedTimer(0);
    return true;
}

} // namespace myrmica
