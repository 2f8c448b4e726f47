/*
 * Fills the explore pop-up and carries out its choice. Setup takes the tile's scouting chances and
 * passes them to SetupMenu, which sets the two buttons by the colony's ant counts and has
 * FillPanels lay out the chances. ButtonPress then moves ants from the colony to the tile and sets
 * it to Discovering. SetupMenu can also be called directly with other chances, and it changes
 * sendSoldiers only when soldiersToo is set.
 */
#include "map/ExploreHandler.h"

#include "core/PlayerColonyController.h"
#include "map/Tile.h"
#include "map/TileFigures.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"

namespace myrmica {

void ExploreHandler::Setup() {
    const Tile* t = currentTile();
    std::array<std::int32_t, 6> chances{};
    // A rival nest holds nothing to find.
    if (t && t->tileState() != TileState::AINestrevealed) chances = t->GetExpectedScoutingResults();
    SetupMenu(chances, true, false);
}

void ExploreHandler::SetupMenu(const std::array<std::int32_t, 6>& resOnTile, bool soldiersToo, bool outpostcalls) {
    PlayerColonyController* colony = PlayerColonyController::Instance(scene());
    // Exactly 10 workers are enough, 9 are not. ButtonPress takes the ants without counting again,
    // so these limits and the numbers it subtracts must change together.
    sendWorkers = colony->WorkerAnts() < 10 ? ButtonModel{false, "Button/NotEnoughWorkers"} : ButtonModel{true, "Button/Send 10 Workers"};
    if (soldiersToo)
        sendSoldiers =
            colony->SoldierAnts() < 5 ? ButtonModel{false, "Button/NotenoughSoldiers"} : ButtonModel{true, "Button/Send 5 Soldiers"};
    gameObject().SetActive(true);
    // This wide frame stays for no panels or for four to six; FillPanels replaces it for one to
    // three, so it must run after these lines.
    statBackgroundPosition = {-313.f, -162.f};
    statBackgroundSize = {360.f, 160.f};
    nothingText = false;
    FillPanels(resOnTile, outpostcalls);
}

void ExploreHandler::FillPanels(const std::array<std::int32_t, 6>& resOnTile, bool outpostcalls) {
    for (ResPanel& panel : resPanels) panel = {};
    std::size_t filled = 0;
    for (std::size_t index = 0; index < resOnTile.size(); ++index) {
        const std::int32_t value = resOnTile[index];
        if (value <= 0) continue;
        // Panels fill without gaps while the icon keeps the chance's index: {0, 40, 0, 25, 0, 0}
        // gives panel 0 icon 1 at "40%" and panel 1 icon 3 at "25%".
        ResPanel& panel = resPanels[filled++];
        panel.shown = true;
        panel.resIcon = static_cast<int>(index);
        panel.Text = std::to_string(value) + "%";
        panel.bar = static_cast<float>(value) / 100.f;
    }
    if (filled == 0) nothingText = true;
    if (filled >= 1 && filled <= 3) {
        const float n = static_cast<float>(filled);
        // Each further panel adds 70 to the width and 35 to x, so a frame placed by its middle
        // keeps its left edge: two panels give x -388 and width 210, one gives -423 and 140, both
        // starting at -493.
        statBackgroundPosition = {-423.f + 35.f * (n - 1.f), outpostcalls ? 70.f : -162.f};
        statBackgroundSize = {70.f + 70.f * n, 160.f};
    }
}

int ExploreHandler::PanelsShown() const {
    int n = 0;
    for (const ResPanel& panel : resPanels) n += panel.shown ? 1 : 0;
    return n;
}

void ExploreHandler::ButtonPress(int decision) {
    Tile* t = currentTile();
    if (t && (decision == 0 || decision == 1)) {
        PlayerColonyController* colony = PlayerColonyController::Instance(scene());
        const bool soldiers = decision == 1;
        if (soldiers) {
            t->EnableAntSprite("Soldiers");
            colony->SetSoldierAnts(colony->SoldierAnts() - 5);
            t->SetSoldiersOnTile(5);
        } else {
            t->EnableAntSprite("Workers");
            colony->SetWorkerAnts(colony->WorkerAnts() - 10);
            t->SetWorkersOnTile(10);
        }
        t->SetTileState(TileState::Discovering);
        if (TileFigures* figures = t->figures()) figures->SpawnDiscoveryAnts(soldiers);
        scene().log().Message("Explore tile " + t->name() + (soldiers ? " with soldiers" : " with workers"));
    } else if (t && decision == 2) {
        t->SetBorderColor(t->borderColor);
    }
    CloseMenu();
}

bool ExploreHandler::Call(std::string_view operation, std::optional<int> number) {
    static const MapOperation<ExploreHandler> kOperations[] = {
        {"ButtonPress", true, [](ExploreHandler& p, int n) { p.ButtonPress(n); }},
    };
    return RunMapOperation(*this, kOperations, operation, number) || MapMenu::Call(operation, number);
}

} // namespace myrmica
