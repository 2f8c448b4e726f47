/*
 * Decides what a tap on a tile leads to. TileWasClicked wraps Clicked, which finds the owning tile
 * among the parents and picks by its state, winter state and the ants on it. The outcome is a
 * pop-up opened through the router, a numbered error message, the way back to the nest, or
 * nothing. The hooks are looked up at the moment of use, and a missing one makes that outcome do
 * nothing.
 */
#include "map/ClickHandler.h"

#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "runtime/ActionObserver.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"

namespace myrmica {

namespace {
// Error pop-up messages.
constexpr int kComeBackLater = 11;
constexpr int kAIBattleInProgress = 12;
constexpr int kPreparingForBattle = 13;
constexpr int kAntsReturning = 14;
constexpr int kUnderConstruction = 15;
constexpr int kTileFreezing = 17;
constexpr int kTileHasFrozen = 18;
constexpr int kWater = 19;
} // namespace

Tile* ClickHandler::OwnerTile() const { return gameObject().GetComponentInParent<Tile>(); }

void ClickHandler::RemoveShade() {
    if (Tile* tile = OwnerTile()) tile->RemoveShade();
}

void ClickHandler::Open(const char* menu, Tile& tile) {
    if (MapMenuRouter* r = router.Get(scene())) r->OpenMenu(menu, tile);
}

void ClickHandler::Error(int type) {
    if (ErrorPopUp* popUp = errorPopUp.Get(scene())) popUp->ShowErrorMessage(type);
}

void ClickHandler::TileWasClicked() {
    rt::ActionObserver* observer = scene().Service<rt::ActionObserver>();
    if (observer) observer->Before(gameObject());
    // Clicked has several early returns; keeping it apart lets After run for each of them, so
    // Before and After stay paired.
    Clicked();
    if (observer) observer->After();
}

void ClickHandler::Clicked() {
    Tile* found = OwnerTile();
    if (!found) {
        scene().log().Message("Tile empty after click");
        return;
    }
    Tile& t = *found;
    const TileState state = t.tileState();
    scene().log().Message("Clicked: " + t.name() + " in state: " + TileStateName(state));
    // Frozen outranks the state, so the switch below deals only with thawed or freezing tiles.
    // Forbidden and AINest are let through because the default case ignores them without a
    // message.
    if (t.WinterState() == WinterState::Frozen && state != TileState::Forbidden && state != TileState::AINest) {
        Error(kTileHasFrozen);
        return;
    }
    const bool freezing = t.WinterState() == WinterState::Freezing;
    // The player's own soldiers on the tile lift the freezing block for an enemy or an explored
    // rival nest, so those pop-ups stay reachable; the other cases ignore them.
    const bool ownSoldiers = t.SoldiersOnTile() > 0;
    switch (state) {
    case TileState::Undiscovered:
        // Water is tested first, so a freezing water tile reports water and not the frost.
        if (t.biomeNumber == GridBuilder::WaterBiome) Error(kWater);
        else if (freezing) Error(kTileFreezing);
        else Open("explore", t);
        break;
    case TileState::AINestrevealed:
        if (freezing) Error(kTileFreezing);
        else Open("explore", t);
        break;
    case TileState::HasEnemy:
        if (freezing && !ownSoldiers) Error(kTileFreezing);
        else Open(t.AIHarvest() ? "aifight" : "preparefight", t);
        break;
    case TileState::HasFood:
        if (freezing) Error(kTileFreezing);
        else Open("harvest", t);
        break;
    case TileState::Harvesting: Open("cancelHarvest", t); break;
    case TileState::Fighting:
    case TileState::Discovering:
    case TileState::ScaringAway: Error(kComeBackLater); break;
    // The order decides the answer: a freezing tile with rival soldiers reports the frost. Rival
    // workers or water end the tap silently, and only what remains can open the outpost pop-up.
    case TileState::Depleted:
        if (freezing) Error(kTileFreezing);
        else if (t.AISoldiersOnTile() > 0) Error(kAIBattleInProgress);
        else if (t.AIWorkersOnTile() > 0 || t.biomeNumber == GridBuilder::WaterBiome) break;
        else Open("outpost", t);
        break;
    case TileState::Outpost:
        // Rival ants on an outpost block its pop-up without a message.
        if (t.AISoldiersOnTile() <= 0 && t.AIWorkersOnTile() <= 0) Open("outpost", t);
        break;
    case TileState::AINestexplored:
        if (freezing && !ownSoldiers) Error(kTileFreezing);
        else Open("ainest", t);
        break;
    case TileState::AINestReturning: Open("ainest", t); break;
    case TileState::AINestFight: Error(kPreparingForBattle); break;
    case TileState::Capturing: Error(kAntsReturning); break;
    case TileState::Home:
        if (NestReturn* home = backToNest.Get(scene())) home->ExecuteBackToNest();
        break;
    case TileState::OutpostConstruction: Error(kUnderConstruction); break;
    default: break;
    }
}

} // namespace myrmica
