/*
 * Runs the pop-up in which the player deals with rival ants on a tile: a summary, then a menu to
 * kill, capture or scare them, then the order itself. Opening it reads the rival's id and numbers
 * from the tile and its colony. Each menu fixes how many ants would go, and the order checks those
 * amounts against the player's colony before moving the ants to the tile and closing. One panel is
 * shown at a time, and Call accepts only the operations that belong to it, besides closing.
 */
#include "rivals/AIFightPopup.h"

#include <algorithm>

#include "combat/FightStrength.h"
#include "combat/OutcomeBands.h"
#include "core/LabelNumber.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "map/Constants/GameColors.h"
#include "map/MapPressables.h"
#include "map/Tile.h"
#include "rivals/AIController.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

// The error pop-up's indexes for missing ants.
constexpr int kWorkersError = 3;
// These must match the indexes that ShowErrorMessage expects.
constexpr int kSoldiersError = 4;

using Colors = Constants::GameColors;

} // namespace

// Looked up by id on each use, because a pointer into the rival list is good only until that list
// changes. Id 0 stands for no colony.
AI* AIFightPopup::currentAI() const {
    if (currentAIId_ == 0) return nullptr;
    AIController* rivals = AIController::instance(scene());
    return rivals ? rivals->GetAIColonyDescribtion(currentAIId_) : nullptr;
}

// Needs a player colony in the scene, as do the worker count, the odds and the orders.
int AIFightPopup::ColonySoldiers() const { return PlayerColonyController::Instance(scene())->SoldierAnts(); }

int AIFightPopup::ColonyWorkers() const { return PlayerColonyController::Instance(scene())->WorkerAnts(); }

// --- Opening and the summary -------------------------------------------------------------

void AIFightPopup::DiscoveredFightAIClick(Tile* clickedTile) {
    if (!clickedTile) return;
    SetCurrentTile(clickedTile);
    // -1 marks a tile without a draw. The result, 0 to 19, is stored on the tile, so closing and
    // reopening the pop-up does not roll again.
    if (clickedTile->RandomFactor() == -1) clickedTile->SetRandomFactor(scene().random().Between(0, 19));
    gameObject().SetActive(true);
    SetupMenu(clickedTile);
}

// Leaves mainPanel alone; callers set it themselves, to show either the summary or one menu.
void AIFightPopup::HideSubMenus() { killMenu = capMenu = scareMenu = false; }

void AIFightPopup::ShowSummary() {
    HideSubMenus();
    mainPanel = true;
}

void AIFightPopup::SetupMenu(Tile* activetile) {
    ShowSummary();
    // Cleared so that amounts chosen for another tile cannot carry over into an order here.
    selectedAmountOfSoldiers = selectedAmountOfWorkers = 0;
    if (!activetile) return;
    const Tile& t = *activetile;
    currentAIId_ = t.AiID();
    const AI* colony = currentAI();
    if (colony) {
        // On a foraging tile only the ants present are opponents; elsewhere the whole colony's
        // totals count.
        aiWorkers = t.AIHarvest() ? t.AIWorkersOnTile() : colony->TotalWorkers();
        aiSoldiers = t.AIHarvest() ? t.AISoldiersOnTile() : colony->TotalSoldiers();
        aiStrength = colony->AIDifficulty();
    } else {
        // An id without a colony is dropped, so later orders raise no threat and the odds are
        // reckoned against zeros.
        currentAIId_ = 0;
        aiWorkers = aiSoldiers = aiStrength = 0;
    }
    antsNrnType = std::to_string(t.AIWorkersOnTile()) + " " + t.GetNameOfAI() + " " + Term(scene(), "Ants/Ant_plural");
    if (t.TileContentCarbon() > 0) {
        resAmount = std::to_string(t.TileContentCarbon());
        resType = chdImage;
    } else if (t.TileContentProt() > 0) {
        resAmount = std::to_string(t.TileContentProt());
        resType = protImage;
    }
}

// --- The sub-menus ------------------------------------------------------------------------

float AIFightPopup::Share(int soldiers) const {
    // Weighs the chosen soldiers at the player's current strength against the rival numbers stored
    // by SetupMenu, which stay fixed while the pop-up is open.
    const int strength = PlayerColonyController::Instance(scene())->SoldierStrength();
    return FightStrength::Share(FightStrength::Player(soldiers, strength), FightStrength::Rivals(aiStrength, aiSoldiers, aiWorkers));
}

std::string AIFightPopup::BandText(float share) const {
    const OutcomeBand band = OutcomeBands::For(share);
    // Both defeat bands are shown in red in place of their own prefix. The closing colour tag is
    // added in either case.
    const bool defeat = band.term == "Description/SureDefeat" || band.term == "Description/LikelyDefeat";
    return std::string(defeat ? std::string_view("<color=red> ") : band.prefix) + Term(scene(), band.term) + "</color>";
}

void AIFightPopup::ShowOdds() {
    attack_outcome = Share(selectedAmountOfSoldiers);
    kill_sliderOutcomeDescr = BandText(attack_outcome);
}

// Starts the choice at one step. Plus and minus then move it by whole steps and refresh the odds.
void AIFightPopup::SetupKillMenu() {
    selectedAmountOfSoldiers = kStep;
    selectedAmountOfWorkers = 0;
    const int soldiers = ColonySoldiers();
    kill_minusButton.interactable = false;
    kill_amountOfSoldiers = std::to_string(kStep);
    kill_plusButton.interactable = soldiers > 9;
    if (soldiers < kStep) {
        // The label shows the few soldiers there are while the selection stays at one step. An
        // Attack called despite the disabled button is therefore turned down by Enough.
        kill_amountOfSoldiers = std::to_string(soldiers);
        kill_sliderOutcomeDescr = Term(scene(), "Defeat");
        attack_outcome = 0.f;
        kill_sendSoldiers = {false, "Button/NotenoughSoldiers"};
        kill_sendFontSize = kShortFontSize;
    } else {
        ShowOdds();
        kill_sendSoldiers = {true, "Button/Send"};
        kill_sendFontSize = kSendFontSize;
    }
    mainPanel = false;
    HideSubMenus();
    killMenu = true;
}

void AIFightPopup::PlusWasPressed() {
    selectedAmountOfSoldiers += kStep;
    kill_amountOfSoldiers = std::to_string(selectedAmountOfSoldiers);
    kill_minusButton.interactable = true;
    // Enabled only if another whole step is available. The method itself has no upper limit; Call
    // keeps it from running while the button is disabled.
    kill_plusButton.interactable = ColonySoldiers() >= selectedAmountOfSoldiers + kStep;
    ShowOdds();
}

void AIFightPopup::MinusWasPressed() {
    // Reads the amount back from the label, which PlusWasPressed and SetupKillMenu keep equal to
    // the selection whenever a step can be sent.
    selectedAmountOfSoldiers = LabelNumber(kill_amountOfSoldiers) - kStep;
    kill_amountOfSoldiers = std::to_string(selectedAmountOfSoldiers);
    kill_plusButton.interactable = true;
    // Disabled at one step, so the choice cannot fall to zero.
    kill_minusButton.interactable = selectedAmountOfSoldiers > kStep;
    ShowOdds();
}

void AIFightPopup::SetupCaptureMenu() {
    const Tile* t = currentTile();
    const int foragers = t ? t->AIWorkersOnTile() : 0;
    // One soldier for four foragers and one worker for five, at least one of each: 20 foragers
    // need 5 soldiers and 4 workers, 3 need one of each.
    const int soldiers = std::max(foragers / 4, 1);
    const int workers = std::max(foragers / 5, 1);
    cap_AmountOfSoldiers = std::to_string(soldiers);
    cap_AmountOfWorkers = std::to_string(workers);
    const bool enoughSoldiers = ColonySoldiers() >= soldiers;
    if (enoughSoldiers && ColonyWorkers() >= workers) {
        selectedAmountOfSoldiers = soldiers;
        selectedAmountOfWorkers = workers;
        cap_SendAnts = {true, "Button/Capture"};
        cap_sendFontSize = kSendFontSize;
    } else {
        // Zeros make Enough refuse a Capture that is called anyway. If both kinds are short, the
        // button names the soldiers.
        selectedAmountOfSoldiers = selectedAmountOfWorkers = 0;
        cap_SendAnts = {false, enoughSoldiers ? "Button/NotEnoughWorkers" : "Button/NotenoughSoldiers"};
        cap_sendFontSize = kShortFontSize;
    }
    mainPanel = false;
    HideSubMenus();
    capMenu = true;
}

void AIFightPopup::SetupScareMenu() {
    const Tile* t = currentTile();
    // One soldier for five foragers, rounded down but at least one: 12 foragers need 2. No workers
    // go along.
    const int soldiers = std::max((t ? t->AIWorkersOnTile() : 0) / 5, 1);
    sc_AmountSoldiers = std::to_string(soldiers);
    selectedAmountOfWorkers = 0;
    if (ColonySoldiers() < soldiers) {
        selectedAmountOfSoldiers = 0;
        sc_SendSoldiers = {false, "Button/NotenoughSoldiers"};
        sc_sendFontSize = kShortFontSize;
    } else {
        selectedAmountOfSoldiers = soldiers;
        sc_SendSoldiers = {true, "Button/Send"};
        sc_sendFontSize = kSendFontSize;
    }
    mainPanel = false;
    HideSubMenus();
    scareMenu = true;
}

// --- The orders ---------------------------------------------------------------------------

bool AIFightPopup::Refuse(int errorIndex) {
    // The order is refused even if there is no pop-up to show the message. The false result lets
    // Enough return this call directly.
    if (ErrorPopUp* error = errorPopUp.Get(scene())) error->ShowErrorMessage(errorIndex);
    return false;
}

bool AIFightPopup::Enough(int selected, int available, int errorIndex) {
    // A selection of zero is refused too, so an order cannot send an empty group.
    return (selected > 0 && available >= selected) || Refuse(errorIndex);
}

// Callers must have passed Enough first, or the colony's count could go below zero. The amount
// replaces what the tile held and is not added to it.
void AIFightPopup::SendSoldiers(PlayerColonyController& colony, Tile& tile) {
    colony.SetSoldierAnts(colony.SoldierAnts() - selectedAmountOfSoldiers);
    tile.SetSoldiersOnTile(selectedAmountOfSoldiers);
}

// Common end of the three orders. It forgets the rival's id, so anything that needs currentAI,
// such as raising the threat, has to come before it.
void AIFightPopup::Sent(Tile& tile) {
    tile.SetBorderColor(Colors::Yellow);
    tile.EnableAntSprite("Soldiers");
    currentAIId_ = 0;
    MapMenu::CloseMenu();
}

void AIFightPopup::Attack() {
    Tile* t = currentTile();
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    if (!t) return;
    if (!Enough(selectedAmountOfSoldiers, colony.SoldierAnts(), kSoldiersError)) return;
    // Two attacks in one turn add 50, the threat from which a colony that is not the player's
    // daughter may raid the player's harvest.
    if (AI* rival = currentAI()) rival->SetThreat(rival->Threat() + 25);
    SendSoldiers(colony, *t);
    // In this state, with soldiers present, the rivals' turn leaves the tile alone: its foragers
    // neither gather nor go home.
    t->SetTileState(TileState::Fighting);
    scene().log().Message("Attacked AI on " + t->name());
    Sent(*t);
}

void AIFightPopup::Capture() {
    Tile* t = currentTile();
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    if (!t) return;
    if (!Enough(selectedAmountOfSoldiers, colony.SoldierAnts(), kSoldiersError)) return;
    // Both checks come before any change, so a refused capture leaves the ants and the threat as
    // they were.
    if (!Enough(selectedAmountOfWorkers, colony.WorkerAnts(), kWorkersError)) return;
    // Capturing angers the rival less than attacking, which adds 25.
    if (AI* rival = currentAI()) rival->SetThreat(rival->Threat() + 15);
    SendSoldiers(colony, *t);
    colony.SetWorkerAnts(colony.WorkerAnts() - selectedAmountOfWorkers);
    t->SetWorkersOnTile(selectedAmountOfWorkers);
    t->TriggerTileTextChange(Term(scene(), "Tile/Capturing"), 2);
    t->SetTileState(TileState::Capturing);
    scene().log().Message("Captured AI on " + t->name());
    Sent(*t);
}

void AIFightPopup::ScareAway() {
    Tile* t = currentTile();
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    if (!t) return;
    if (!Enough(selectedAmountOfSoldiers, colony.SoldierAnts(), kSoldiersError)) return;
    SendSoldiers(colony, *t);
    // Scaring away adds no threat. The rivals' turn has no test for this state; the soldiers now
    // on the tile are what stops the foraging.
    t->SetTileState(TileState::ScaringAway);
    scene().log().Message("Scared away AI on " + t->name());
    Sent(*t);
}

// Leaves without an order. The menus only choose numbers, so there are no ants to give back; just
// the tile's border is reset.
void AIFightPopup::ClearObject() {
    if (Tile* t = currentTile()) t->SetBorderColor(Colors::AntColor);
    currentAIId_ = 0;
    HideSubMenus();
    MapMenu::CloseMenu();
}

// --- The driver -----------------------------------------------------------------------------

bool AIFightPopup::Call(std::string_view operation, std::optional<int> number) {
    using Op = MapOperation<AIFightPopup>;
    // Each row runs only where its control is shown.
    static constexpr Op kSummary[] = {
        {"SetupKillMenu", false, [](AIFightPopup& p, int) { p.SetupKillMenu(); }},
        {"SetupCaptureMenu", false, [](AIFightPopup& p, int) { p.SetupCaptureMenu(); }},
        {"SetupScareMenu", false, [](AIFightPopup& p, int) { p.SetupScareMenu(); }},
    };
    static constexpr Op kKill[] = {
        {"PlusWasPressed", false, [](AIFightPopup& p, int) { p.PlusWasPressed(); }},
        {"MinusWasPressed", false, [](AIFightPopup& p, int) { p.MinusWasPressed(); }},
        {"Attack", false, [](AIFightPopup& p, int) { p.Attack(); }},
    };
    static constexpr Op kCapture[] = {{"Capture", false, [](AIFightPopup& p, int) { p.Capture(); }}};
    static constexpr Op kScare[] = {{"ScareAway", false, [](AIFightPopup& p, int) { p.ScareAway(); }}};
    // Closing goes through ClearObject under both names, so the border and the id are reset either
    // way.
    static constexpr Op kAlways[] = {
        {"ClearObject", false, [](AIFightPopup& p, int) { p.ClearObject(); }},
        {"CloseMenu", false, [](AIFightPopup& p, int) { p.ClearObject(); }},
    };
    // Tried first, so closing works from whichever panel is shown.
    if (RunMapOperation(*this, kAlways, operation, number)) return true;
    // A disabled chooser control does nothing, as the player's finger would find.
    if ((operation == "PlusWasPressed" && !kill_plusButton.interactable) ||
        (operation == "MinusWasPressed" && !kill_minusButton.interactable))
        return false;
    // Returns here even for an unknown operation, so nothing from the menus below can run while
    // the summary is up.
    if (mainPanel) return RunMapOperation(*this, kSummary, operation, number);
    if (killMenu && RunMapOperation(*this, kKill, operation, number)) return true;
    if (capMenu && RunMapOperation(*this, kCapture, operation, number)) return true;
    if (scareMenu && RunMapOperation(*this, kScare, operation, number)) return true;
    // The way back from a menu. From the summary itself it is not reached, and Call returns false
    // there.
    if (operation == "ShowSummary") {
        ShowSummary();
        return true;
    }
    return false;
}

} // namespace myrmica
