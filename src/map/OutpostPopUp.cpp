/*
 * Runs the outpost card. PrepareOutpost clears the card, stores the tile and lets Setup pick a
 * panel from the tile's state: manage for a finished outpost, build for anything else. Building
 * and upgrading follow one path: check workers and material, change the tile, pay from the colony,
 * set the new state, close. Fetching the store goes through a second pop-up, the chooser, whose
 * number SendWorkersToHarvest reads. Dismantling passes through a confirmation panel first.
 */
#include "map/OutpostPopUp.h"

#include <algorithm>

#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "map/Constants/GameColors.h"
#include "map/ExploreHandler.h"
#include "map/HarvestPopup.h"
#include "map/Tile.h"
#include "map/TileFigures.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"

namespace myrmica {

namespace {
// The first two numbers select the message ShowErrorMessage displays; the rest are prices in
// workers and material.
constexpr int kNotEnoughWorkers = 3;
constexpr int kNotEnoughMaterial = 7;
constexpr int kBuildWorkers = 10;
constexpr int kBuildMaterial = 50;
constexpr int kUpgradeWorkers = 10;
constexpr int kUpgradeMaterial = 10;
} // namespace

// A scene without an error pop-up makes a refusal silent; the refused action is still not carried
// out.
void OutpostPopUp::Error(int type) {
    if (ErrorPopUp* popUp = errorPopUp.Get(scene())) popUp->ShowErrorMessage(type);
}

void OutpostPopUp::PrepareMenu(Tile* clickedTile) {
    PrepareOutpost(clickedTile);
    // Outposts are built on tiles harvested empty: the moment to explain them.
    if (auto* requests = tutorials.Get(scene())) requests->ShowTutorial("empty");
}

void OutpostPopUp::ResetMenu() {
    selectedRoom.reset();
    SetCurrentTile(nullptr);
    constructionGroup = outpostGroup = confirmDestruction = false;
}

// The reset comes first, so a null tile leaves the card without a tile or panel and its object is
// not activated. Setup reads currentTile(), so the tile must be set before it runs.
void OutpostPopUp::PrepareOutpost(Tile* activetile) {
    ResetMenu();
    if (!activetile) {
        scene().log().Error("PrepareOutpost activetile null");
        return;
    }
    gameObject().SetActive(true);
    SetCurrentTile(activetile);
    Setup();
}

// A missing tile also takes the construction path, where it is logged as an error.
void OutpostPopUp::Setup() {
    const Tile* t = currentTile();
    if (t && t->tileState() == TileState::Outpost) SetupManagementPanel();
    else SetupConstructionMenu();
}

void OutpostPopUp::SetupConstructionMenu() {
    constructionGroup = true;
    const Tile* t = currentTile();
    if (!t) {
        scene().log().Error("Outpost setup construction currenttile null");
        return;
    }
    nh_malus_text = std::to_string(t->OutpostNHMalus());
    const auto r = t->GetExpectedOutpostResults();
    // Summed in 64 bits, since three 32-bit amounts could overflow. Only the first three results
    // are turned into percentages and the last three shares stay 0. Fractions are cut off: 2, 1, 1
    // gives 50, 25, 25, but 1, 1, 1 gives 33 each. A sum of 0 skips the loop, which avoids
    // dividing by zero.
    const long long sum = static_cast<long long>(r[0]) + r[1] + r[2];
    std::array<std::int32_t, 6> shares{};
    for (std::size_t i = 0; i < 3 && sum != 0; ++i)
        shares[i] = static_cast<std::int32_t>(static_cast<float>(r[i]) / static_cast<float>(sum) * 100.f);
    if (ExploreHandler* chances = localHandler.get()) chances->SetupMenu(shares, false, true);
}

// Dereferences the tile without a check, so callers must make sure there is one.
void OutpostPopUp::SetupManagementPanel() {
    outpostGroup = true;
    const Tile& t = *currentTile();
    collectButton = {false, "Button/EmptyStorage"};
    const int stored = t.TileContentCarbon() + t.TileContentProt() + t.TileContentMaterial();
    const bool full = stored >= t.OutpostMaxStorage();
    // ChanceOfWinning is the outpost's turn counter here, the one Tile::OutpostHarvesting
    // advances. A counter of 1 shows 3 turns; a higher one than 4 still shows 0.
    turnsuntilharvest = full ? "X" : std::to_string(std::max(4 - t.ChanceOfWinning(), 0));
    // The button starts disabled, and a single stored kind above 0 is enough to enable it.
    const auto show = [this](Collected& display, int amount) {
        display.shown = amount > 0;
        display.text = std::to_string(amount);
        if (amount > 0) collectButton = {true, "Button/Collect"};
    };
    show(collected_chd, t.TileContentCarbon());
    show(collected_prot, t.TileContentProt());
    show(collected_Mat, t.TileContentMaterial());
    // Must follow the displays above, because workers already on the tile override whatever the
    // store made of the button.
    if (t.WorkersOnTile() > 0)
        collectButton = t.OutpostHarvestMode() ? ButtonModel{true, "Button/ReturnWorkers"} : ButtonModel{false, "Button/WorkersReturning"};
    maxStorage = std::to_string(stored) + " / " + std::to_string(t.OutpostMaxStorage());
}

void OutpostPopUp::ConstructButtonDown() {
    Tile* t = currentTile();
    if (!t) return;
    PlayerColonyController* colony = PlayerColonyController::Instance(scene());
    // Both checks come before the first change, so a refusal costs nothing and leaves the card
    // open. Exactly 10 workers and 50 material are enough.
    if (colony->WorkerAnts() < kBuildWorkers) return Error(kNotEnoughWorkers);
    if (colony->ConstructionMaterial() < kBuildMaterial) return Error(kNotEnoughMaterial);
    t->EnableAntSprite("Workers");
    t->StartOutpostConstruction();
    t->SetBorderColor(Constants::GameColors::Yellow);
    // ClearTile hands rival ants back by the tile's aiID, which RemoveAI sets to 0; in the other
    // order they would be lost. ClearTile may also return workers to the colony, so the payment
    // below reads the count afresh.
    t->ClearTile();
    t->RemoveAI();
    colony->SetWorkerAnts(colony->WorkerAnts() - kBuildWorkers);
    colony->SetConstructionMaterial(colony->ConstructionMaterial() - kBuildMaterial);
    // Has to precede CloseOutpostMenu, which picks the outline from the tile's state.
    t->SetTileState(TileState::OutpostConstruction);
    t->TriggerTileTextChange(Term(scene(), "Tile/ConstructingOutpost"), 0);
    if (TileFigures* figures = t->figures()) figures->SpawnDiscoveryAnts(false);
    scene().log().Message("Building outpost at " + t->name());
    CloseOutpostMenu();
}

// The chooser counts as lying over this card only while it is active in the scene.
MapMenu* OutpostPopUp::OpenOver() const {
    HarvestPopup* chooser = harvestpopup.get();
    return chooser && chooser->gameObject().activeInHierarchy() ? chooser : nullptr;
}

void OutpostPopUp::HarvestButton() {
    Tile* t = currentTile();
    if (!t) return;
    // With workers out in harvest mode the same button calls them back. Only the mode changes
    // here; their number stays on the tile.
    if (t->WorkersOnTile() > 0 && t->OutpostHarvestMode()) {
        collectButton = {false, "Button/WorkersReturning"};
        t->SetOutpostHarvestMode(false);
        scene().log().Message("Outpost harvest canceled at " + t->name());
        return;
    }
    HarvestPopup* chooser = harvestpopup.get();
    if (!chooser) return;
    chooser->PrepareMenu(t);
    // Set after PrepareMenu, so the chooser ends up with this model of its send button.
    sendToHarvestButton = PlayerColonyController::Instance(scene())->WorkerAnts() <= 0 ? ButtonModel{false, "Button/NotEnoughWorkers"}
                                                                                       : ButtonModel{true, "Button/Send"};
    chooser->sendWorkersButton = sendToHarvestButton;
}

void OutpostPopUp::SendWorkersToHarvest() {
    Tile* t = currentTile();
    HarvestPopup* chooser = harvestpopup.get();
    if (!t || !chooser) return;
    const int chosen = chooser->selectedAmountOfWorkers;
    // On a finished outpost this setter also sends walking figures out when the number is above 0.
    t->SetWorkersOnTile(chosen);
    PlayerColonyController* colony = PlayerColonyController::Instance(scene());
    colony->SetWorkerAnts(colony->WorkerAnts() - chosen);
    t->SetOutpostHarvestMode(true);
    t->EnableAntSprite("Workers");
    chooser->CloseMenu();
    // The chooser gave the map back; the outpost card is still open.
    if (router.Get(scene())) router.Get(scene())->ToggleBackToNestButton(false);
    scene().log().Message("Outpost harvest started on " + t->name());
    // Rebuilds the card from the new numbers, which turns the collect button into the one that
    // calls the workers back.
    SetupManagementPanel();
}

// Only swaps panels; the tile is untouched until DestroyOutpost.
void OutpostPopUp::DestroyButtonDown() {
    constructionGroup = outpostGroup = false;
    confirmDestruction = true;
}

void OutpostPopUp::CancelDestruction() {
    confirmDestruction = false;
    if (currentTile()) SetupManagementPanel();
}

// Changes the state and the text only. The store, the levels and the workers on the tile are left
// as they are here.
void OutpostPopUp::DestroyOutpost() {
    Tile* t = currentTile();
    if (!t) return;
    t->SetTileState(TileState::OutpostDeconstruction);
    t->TriggerTileTextChange(Term(scene(), "Tile/DestroyingOutpost"), 0);
    scene().log().Message("outpost destroyed " + t->name());
    CloseOutpostMenu();
}

void OutpostPopUp::OpenBuildRoomMenu(OutpostRoom chosenRoom) { selectedRoom = chosenRoom; }

void OutpostPopUp::CloseBuildRoomMenu() { selectedRoom.reset(); }

// The selected slot only has to be set; which level rises is up to `effect`. It runs after both
// checks, so 12 workers with 9 material show the material error and change nothing.
void OutpostPopUp::Upgrade(void (*effect)(Tile&)) {
    Tile* t = currentTile();
    if (!selectedRoom || !t) return;
    PlayerColonyController* colony = PlayerColonyController::Instance(scene());
    if (colony->WorkerAnts() < kUpgradeWorkers) return Error(kNotEnoughWorkers);
    if (colony->ConstructionMaterial() < kUpgradeMaterial) return Error(kNotEnoughMaterial);
    effect(*t);
    colony->SetWorkerAnts(colony->WorkerAnts() - kUpgradeWorkers);
    colony->SetConstructionMaterial(colony->ConstructionMaterial() - kUpgradeMaterial);
    t->EnableAntSprite("Workers");
    t->StartOutpostConstruction();
    t->SetTileState(TileState::OutpostUpgrading);
    t->TriggerTileTextChange("Upgrading\nOutpost", 0);
    if (TileFigures* figures = t->figures()) figures->SpawnDiscoveryAnts(false);
    CloseOutpostMenu();
}

void OutpostPopUp::AddScouts() {
    Upgrade([](Tile& t) { t.SetOutpostScoutingLvl(t.OutpostScoutingLvl() + 2); });
}

void OutpostPopUp::UpgradeCHDHarvesting() {
    Upgrade([](Tile& t) { t.SetOutpostCHDHarvestLvl(t.OutpostCHDHarvestLvl() + 1); });
}

void OutpostPopUp::CloseOutpostMenu() {
    // A tile still Depleted was looked at but not built on and gets the AntColor outline; other
    // states get the active one.
    if (Tile* t = currentTile())
        t->SetBorderColor(t->tileState() == TileState::Depleted ? Constants::GameColors::AntColor : Constants::GameColors::Activetile);
    selectedRoom.reset();
    constructionGroup = outpostGroup = confirmDestruction = false;
    // The qualified call is needed: this class's CloseMenu override leads back here, so a plain
    // call would recurse without end.
    MapMenu::CloseMenu();
}

bool OutpostPopUp::Call(std::string_view operation, std::optional<int> number) {
    // The flag is true only for the entry that uses the number. Names not handled by this table go
    // on to MapMenu.
    static const MapOperation<OutpostPopUp> kOperations[] = {
        {"ConstructButtonDown", false, [](OutpostPopUp& p, int) { p.ConstructButtonDown(); }},
        {"HarvestButton", false, [](OutpostPopUp& p, int) { p.HarvestButton(); }},
        {"SendWorkersToHarvest", false, [](OutpostPopUp& p, int) { p.SendWorkersToHarvest(); }},
        {"DestroyButtonDown", false, [](OutpostPopUp& p, int) { p.DestroyButtonDown(); }},
        {"CancelDestruction", false, [](OutpostPopUp& p, int) { p.CancelDestruction(); }},
        {"DestroyOutpost", false, [](OutpostPopUp& p, int) { p.DestroyOutpost(); }},
        {"OpenBuildRoomMenu", true, [](OutpostPopUp& p, int n) { p.OpenBuildRoomMenu(static_cast<OutpostRoom>(n)); }},
        {"CloseBuildRoomMenu", false, [](OutpostPopUp& p, int) { p.CloseBuildRoomMenu(); }},
        {"AddScouts", false, [](OutpostPopUp& p, int) { p.AddScouts(); }},
        {"UpgradeCHDHarvesting", false, [](OutpostPopUp& p, int) { p.UpgradeCHDHarvesting(); }},
        {"CloseOutpostMenu", false, [](OutpostPopUp& p, int) { p.CloseOutpostMenu(); }},
    };
    return RunMapOperation(*this, kOperations, operation, number) || MapMenu::Call(operation, number);
}

} // namespace myrmica
