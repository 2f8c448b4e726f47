/*
 * Marks the tile red while the question is open, then either sends the workers back or turns the
 * outline yellow again.
 */
#include "map/CancelHarvest.h"

#include "core/Terms.h"
#include "map/Constants/GameColors.h"
#include "map/Tile.h"
#include "runtime/Scene.h"

namespace myrmica {

void CancelHarvest::Setup() {
    Tile& t = *currentTile();
    antsOnTileText = std::to_string(t.WorkersOnTile());
    t.SetBorderColor(Constants::GameColors::Red);
}

void CancelHarvest::ButtonPress(int decision) {
    Tile* t = currentTile();
    if (t && decision == 0) {
        t->EnableAntSprite("Workers");
        t->SetTileState(TileState::Returning);
        t->TriggerTileTextChange(Term(scene(), "Tile/ReturningPlain"), 0);
        scene().log().Message("Triggered Return harvest on " + t->name());
    } else if (t && decision == 17) {
        t->SetBorderColor(Constants::GameColors::Yellow);
    }
    // The menu closes for other numbers too, and when there is no tile; nothing else changes then.
    CloseMenu();
}

bool CancelHarvest::Call(std::string_view operation, std::optional<int> number) {
    static const MapOperation<CancelHarvest> kOperations[] = {
        {"ButtonPress", true, [](CancelHarvest& p, int n) { p.ButtonPress(n); }},
    };
    // This menu's own operations are tried first, and only one not handled here goes on to
    // MapMenu.
    return RunMapOperation(*this, kOperations, operation, number) || MapMenu::Call(operation, number);
}

} // namespace myrmica
