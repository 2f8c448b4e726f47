/*
 * Runs the rival nest screen from opening to close. SetupMenu finds the colony behind the tile,
 * stores its id in currentAIId_, copies its numbers and then chooses by the attack timer: at zero
 * the attack is offered, above zero the options after a victory. Attack, TakeFood, Enslave and
 * Destroy look the colony up again through that id and do nothing without it. An attack is not
 * fought here: it moves soldiers to the tile and marks the tile's state. CloseMenu drops the tile
 * and the id, so anything that still needs them has to run before it.
 */
#include "rivals/AINestPopUp.h"

#include <algorithm>

#include "combat/FightStrength.h"
#include "combat/OutcomeBands.h"
#include "core/LabelNumber.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "map/Constants/GameColors.h"
#include "map/MapPressables.h"
#include "map/Tile.h"
#include "nest/Ant.h"
#include "rivals/AIBuildGrid.h"
#include "rivals/AIController.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"
#include "services/GameAnalytics.h"

namespace myrmica {

namespace {

constexpr int kSoldiersError = 4;

using Colors = Constants::GameColors;

std::string Pair(int value, int cap) { return std::to_string(value) + "/" + std::to_string(cap); }

// The colony's colour over a figure's own hue, softened so the species still shows.
void Tint(rt::SceneObject& figure, rt::Color colony) {
    for (rt::Sprite* sprite : figure.GetComponentsInChildren<rt::Sprite>(true)) {
        const rt::Color own = sprite->color;
        // Each channel is multiplied by a factor between 0.4 and 1 for colony channels from 0 to
        // 1. An own red of 0.5 under a colony red of 0 becomes 0.5 * 0.4 = 0.2, and under a colony
        // red of 1 it stays 0.5. Alpha is kept.
        sprite->color = {own.r * rt::Lerp(1.f, colony.r, 0.6f), own.g * rt::Lerp(1.f, colony.g, 0.6f),
                         own.b * rt::Lerp(1.f, colony.b, 0.6f), own.a};
    }
}

} // namespace

// The id is kept instead of a pointer, so every use asks the controller for the colony as it is
// now. An id of 0 means no colony is shown.
AI* AINestPopUp::currentAI() const {
    if (currentAIId_ == 0) return nullptr;
    AIController* rivals = AIController::instance(scene());
    return rivals ? rivals->GetAIColonyDescribtion(currentAIId_) : nullptr;
}

int AINestPopUp::ColonySoldiers() const { return PlayerColonyController::Instance(scene())->SoldierAnts(); }

// --- Setting up ---------------------------------------------------------------------------

void AINestPopUp::Setup() {
    SetupMenu(currentTile());
    ShowCameras(true);
}

void AINestPopUp::ShowCameras(bool nestShown) {
    // The map camera is only switched off: the map is still the screen under the pop-up.
    if (rt::Camera* map = mapCamera.get()) map->SetEnabled(!nestShown);
    if (rt::Camera* nest = aiCamera.get()) nest->gameObject().SetActive(nestShown);
}

// This is the starting state that SetupMenu builds on. With whiteOverlay up, OptionsOpen() is
// false until the attack timer is found to be running.
void AINestPopUp::HidePanels() {
    killMenu = turnPanel = destroyPanel = enslavePanel = takeFoodPanel = enslavedStatus = errorPanel = false;
    mainPanel = whiteOverlay = true;
}

// A null argument keeps the current tile, which is how TakeFood refreshes the screen in place.
void AINestPopUp::SetupMenu(Tile* activetile) {
    HidePanels();
    if (activetile) SetCurrentTile(activetile);
    Tile* t = currentTile();
    AIController* rivals = AIController::instance(scene());
    AI* colony = nullptr;
    if (t && rivals) {
        colony = rivals->GetAIColonyDescribtion(t->AiID());
        // A stale id on the tile: the colony whose nest stands there.
        if (!colony) colony = rivals->FindAIByTile(t->name());
    }
    if (!t || !colony) {
        // The id is cleared first, so no order can reach the colony shown before while the error
        // panel is up.
        currentAIId_ = 0;
        ShowError(t);
        return;
    }
    // Must be set before UpdateStats, which finds the colony through this id.
    currentAIId_ = colony->id;
    colonyColor = rivals->GetAntColor(colony->colorIndex);
    UpdateStats();
    ShowNest(*colony);

    // A timer of 0 or less offers the attack and locks the options. A timer of 3 hides the attack,
    // opens the three options and shows "3" as the turns left; lowering whiteOverlay is the part
    // that makes OptionsOpen() true.
    if (colony->AttackTimer() <= 0) {
        attackShown = true;
        LockOptions();
    } else {
        attackShown = false;
        takeFood.interactable = enslave.interactable = killColony.interactable = true;
        turnPanel = true;
        turnCounter = std::to_string(colony->AttackTimer());
        whiteOverlay = false;
    }
    // Comes after the timer branch because it hides the main panel that HidePanels has just shown.
    if (colony->EnlsavedTimer() > 0) SetupEnslavedInfo();
    // Soldiers on the tile mean a fight is under way, so the live fight is prepared with this
    // screen as its partner.
    if (t->SoldiersOnTile() > 0)
        if (LiveFightPopUp* fight = attackResolvePanel.get()) fight->PrepareMenu(t, this);
}

void AINestPopUp::ShowError(const Tile* tile) {
    mainPanel = false;
    errorPanel = true;
    // Takes away the rooms and ants of a colony shown earlier, which would otherwise stay in view
    // behind the error.
    ClearNest();
    // Only reached without a colony: the report lists the colonies that do exist.
    std::string text = tile ? "Tile: " + tile->name() + " " + std::to_string(tile->SoldiersOnTile()) : std::string("Error on tile\n");
    if (auto* analytics = GameAnalytics::Instance(scene())) analytics->AINestError(tile ? tile->AiID() : 0);
    const AIController* rivals = AIController::instance(scene());
    text += "AI Error\n" + (rivals ? rivals->GetAllAIs() : std::string("null"));
    if (tile) text += "LU: " + std::to_string(tile->AiID());
    text += "\n" + Term(scene(), "AINest/MakeScreenshot") + " \n" + Term(scene(), "AINest/SendItTo") + " \n" + supportAddress;
    errorText = std::move(text);
}

void AINestPopUp::UpdateStats() {
    const AI* colony = currentAI();
    if (!colony) return;
    c_chd = Pair(colony->CHD(), colony->chdMax);
    c_prot = Pair(colony->Prot(), colony->protMax);
    c_workers = Pair(colony->TotalWorkers(), colony->workerAntsMax);
    c_soldiers = Pair(colony->TotalSoldiers(), colony->soldierAntsMax);
    c_threat = std::to_string(colony->Threat());
    // These three copies are the rival side in Share, so the odds stay as they were at the last
    // UpdateStats.
    aiWorkers = colony->TotalWorkers();
    aiSoldiers = colony->TotalSoldiers();
    aiStrength = colony->AIDifficulty();
    t_aiName = colony->AiName + " " + Term(scene(), "Tile/AntColony");
}

void AINestPopUp::ShowNest(AI& colony) {
    // Set up again after a fight, the view is built afresh rather than on top of itself.
    ClearNest();
    AIBuildGrid* grid = AIBuildGrid::instance(scene());
    Ant* ants = scene().FindObjectOfType<Ant>(true);
    if (!grid) return;
    grid->BuildAIRooms(colony.roomList);
    if (!ants) return;
    // One figure stands for one worker up to the limit: 12 workers give 12 figures, 80 give 30.
    // Soldiers add none.
    const int figures = std::min(kMaxFigures, colony.TotalWorkers());
    for (int i = 0; i < figures; ++i)
        if (rt::SceneObject* figure = ants->SpawnAnt(colony.AntType())) Tint(*figure, colonyColor);
}

void AINestPopUp::ClearNest() {
    if (Ant* ants = scene().FindObjectOfType<Ant>(true)) ants->RemoveAIAnts();
    if (AIBuildGrid* grid = AIBuildGrid::instance(scene())) grid->ClearRooms();
}

// Closes the options in two ways, by the buttons and by the overlay, and OptionsOpen() needs both
// open. Confirmation panels are left alone, so callers close their own.
void AINestPopUp::LockOptions() {
    takeFood.interactable = enslave.interactable = killColony.interactable = false;
    turnPanel = false;
    whiteOverlay = true;
}

void AINestPopUp::SetupEnslavedInfo() {
    const AI* colony = currentAI();
    // Hiding the main panel also puts its operations out of reach of Call, so an enslaved nest
    // takes no orders from there.
    mainPanel = false;
    enslavedStatus = true;
    chdIncome = std::to_string(colony ? colony->PerTurnCHDIncome : 0);
    protIncome = std::to_string(colony ? colony->PerTurnProtIncome : 0);
}

// --- The attack ---------------------------------------------------------------------------

float AINestPopUp::Share(int soldiers) const {
    // Only the player's strength is read afresh. The rival figures come from UpdateStats, which
    // has to run before any odds are shown.
    const int strength = PlayerColonyController::Instance(scene())->SoldierStrength();
    return FightStrength::Share(FightStrength::Player(soldiers, strength), FightStrength::Rivals(aiStrength, aiSoldiers, aiWorkers));
}

void AINestPopUp::ShowOdds() {
    attack_outcome = Share(selectedAmountOfSoldiers);
    kill_textchanceOfWinning = OutcomeBands::Text(scene(), attack_outcome);
}

void AINestPopUp::SetupKillMenu() {
    if (!currentTile()) {
        gameObject().SetActive(false);
        return;
    }
    const int soldiers = ColonySoldiers();
    kill_minusButton.interactable = false;
    kill_amountOfSoldiers = "5";
    // A second step needs at least 10 soldiers. With 7 the menu opens at 5 with plus off; with 3
    // it shows 3, and sending is off because the smallest order is one step.
    kill_plusButton.interactable = soldiers > 9;
    if (soldiers <= 4) kill_amountOfSoldiers = std::to_string(soldiers);
    if (soldiers < kStep) {
        selectedAmountOfSoldiers = std::max(soldiers, 0);
        kill_sendSoldiers = {false, "Button/NotenoughSoldiers"};
        kill_sendFontSize = kShortFontSize;
    } else {
        selectedAmountOfSoldiers = kStep;
        kill_sendSoldiers = {true, "Button/Send"};
        kill_sendFontSize = kSendFontSize;
    }
    ShowOdds();
    killMenu = true;
    mainPanel = false;
}

void AINestPopUp::CancelAttack() {
    killMenu = false;
    mainPanel = true;
}

void AINestPopUp::PlusWasPressed() {
    // No upper limit is tested here; the plus button's state keeps the choice within the colony.
    // With 17 soldiers it goes 5, 10, 15, and then plus goes off because 17 is less than 20.
    selectedAmountOfSoldiers += kStep;
    kill_amountOfSoldiers = std::to_string(selectedAmountOfSoldiers);
    kill_minusButton.interactable = true;
    kill_plusButton.interactable = ColonySoldiers() >= selectedAmountOfSoldiers + kStep;
    ShowOdds();
}

void AINestPopUp::MinusWasPressed() {
    // Counts down from the number on the label, so the label and selectedAmountOfSoldiers must be
    // written together, as the other steps do. From 10 it reaches 5, where minus goes off, since 5
    // is not above kStep.
    selectedAmountOfSoldiers = LabelNumber(kill_amountOfSoldiers) - kStep;
    kill_amountOfSoldiers = std::to_string(selectedAmountOfSoldiers);
    kill_plusButton.interactable = true;
    kill_minusButton.interactable = selectedAmountOfSoldiers > kStep;
    ShowOdds();
}

void AINestPopUp::Attack() {
    Tile* t = currentTile();
    AI* colony = currentAI();
    if (!t || !colony) return;
    PlayerColonyController& own = *PlayerColonyController::Instance(scene());
    const int n = selectedAmountOfSoldiers;
    // The count is tested again at the moment of sending, because the send button was set when the
    // menu opened. A refused order changes nothing and leaves the menu open.
    if (n < kStep || own.SoldierAnts() < n) {
        if (ErrorPopUp* error = errorPopUp.Get(scene())) error->ShowErrorMessage(kSoldiersError);
        return;
    }
    colony->SetThreat(colony->Threat() + 100);
    // The same n goes onto the tile and out of the colony, so the total number of soldiers is
    // unchanged until the fight.
    t->SetSoldiersOnTile(n);
    own.SetSoldierAnts(own.SoldierAnts() - n);
    t->EnableAntSprite("Soldiers");
    // The state has to be set before CloseMenu, which would otherwise give the tile its old
    // outline back and lose the yellow.
    t->SetTileState(TileState::AINestFight);
    t->SetBorderColor(Colors::Yellow);
    scene().log().Message("Attacked AI nest at " + t->name());
    CloseMenu();
}

// --- After a won nest fight -----------------------------------------------------------------

void AINestPopUp::AskOption(bool& panel) {
    if (!OptionsOpen()) return;
    // The argument is one of these three flags, so all are cleared first and the chosen one is
    // raised last.
    takeFoodPanel = enslavePanel = destroyPanel = false;
    panel = true;
}

void AINestPopUp::CancelOption() { takeFoodPanel = enslavePanel = destroyPanel = false; }

void AINestPopUp::TakeFood() {
    AI* colony = currentAI();
    if (!colony || !OptionsOpen()) return;
    PlayerColonyController& own = *PlayerColonyController::Instance(scene());
    // Integer halves: from a store of 101 the player gains 50 and the colony is left with 50. The
    // player's stores saturate instead of overflowing.
    const int chd = colony->CHD() / 2;
    const int prot = colony->Prot() / 2;
    own.SetFoodCarbon(rt::SaturatingAdd(own.FoodCarbon(), chd));
    own.SetFoodProtein(rt::SaturatingAdd(own.FoodProtein(), prot));
    colony->SetCHD(chd, scene().random());
    colony->SetProt(prot);
    scene().log().Message("Took AI nest food");
    // Ends the option window. It must be zero before SetupMenu runs below, or the options would
    // open again; with zero the screen returns to the attack and shows the halved stores.
    colony->SetAttackTimer(0);
    takeFoodPanel = false;
    LockOptions();
    SetupMenu(nullptr);
}

void AINestPopUp::Enslave() {
    AI* colony = currentAI();
    Tile* t = currentTile();
    if (!colony || !t || !OptionsOpen()) return;
    // Later openings read this timer: while it is above zero, SetupMenu goes straight to the
    // income panel. The attack timer is cleared as well, which uses up the other two options.
    colony->SetEnlsavedTimer(kEnslavedTurns);
    colony->SetAttackTimer(0);
    enslave.interactable = false;
    enslavePanel = false;
    SetupEnslavedInfo();
    scene().log().Message("Enslaved AI nest");
    t->TriggerTileTextChange(Term(scene(), "Tile/AntColonyEnslaved"), 2);
    LockOptions();
}

void AINestPopUp::Destroy() {
    AI* colony = currentAI();
    Tile* t = currentTile();
    AIController* rivals = AIController::instance(scene());
    if (!colony || !t || !rivals || !OptionsOpen()) return;
    killColony.interactable = false;
    PlayerColonyController& own = *PlayerColonyController::Instance(scene());
    // Soldiers still on the tile come home, once.
    own.SetSoldierAnts(rt::SaturatingAdd(own.SoldierAnts(), std::max(t->SoldiersOnTile(), 0)));
    // Emptied right after the soldiers are credited, so the same ants cannot be counted again from
    // the tile.
    t->SetSoldiersOnTile(0);
    t->EnableAntSprite("Undo");
    t->SetTileState(TileState::AINestDestroyed);
    t->TriggerTileTextChange(Term(scene(), "Tile/AntColonyDestroyed"), 2);
    scene().log().Message("Destroyed AI nest");
    // A copy, so the record handed to DestroyAI does not depend on the controller's own entry
    // while that colony is being removed. The id is cleared first, and currentAI() gives nullptr
    // from here on.
    const AI victim = *colony;
    currentAIId_ = 0;
    rivals->DestroyAI(victim);
    t->SetBorderColor(t->borderColor);
    CloseMenu();
}

// --- Closing ------------------------------------------------------------------------------------

void AINestPopUp::CloseMenu() {
    // The router marked the tile when it opened the screen; a tile left without an order
    // takes its own outline back (an attack has just made it yellow).
    if (Tile* t = currentTile(); t && t->tileState() != TileState::AINestFight) t->SetBorderColor(t->borderColor);
    // Runs after the outline is restored, because it forgets the tile that the step above needs.
    ClearObject();
    ClearNest();
    ShowCameras(false);
    MapMenu::CloseMenu();
}

void AINestPopUp::ClearObject() {
    SetCurrentTile(nullptr);
    currentAIId_ = 0;
}

// --- The driver -----------------------------------------------------------------------------

bool AINestPopUp::Call(std::string_view operation, std::optional<int> number) {
    using Op = MapOperation<AINestPopUp>;
    // Operations are split by the panel that holds their controls. SetupKillMenu and CancelAttack
    // swap mainPanel and killMenu, so the two tables are not open together.
    static constexpr Op kMain[] = {
        {"SetupKillMenu", false, [](AINestPopUp& p, int) { p.SetupKillMenu(); }},
        {"AskTakeFood", false, [](AINestPopUp& p, int) { p.AskTakeFood(); }},
        {"AskEnslave", false, [](AINestPopUp& p, int) { p.AskEnslave(); }},
        {"AskDestroy", false, [](AINestPopUp& p, int) { p.AskDestroy(); }},
        {"CancelOption", false, [](AINestPopUp& p, int) { p.CancelOption(); }},
        {"TakeFood", false, [](AINestPopUp& p, int) { p.TakeFood(); }},
        {"Enslave", false, [](AINestPopUp& p, int) { p.Enslave(); }},
        {"Destroy", false, [](AINestPopUp& p, int) { p.Destroy(); }},
    };
    static constexpr Op kAttack[] = {
        {"PlusWasPressed", false, [](AINestPopUp& p, int) { p.PlusWasPressed(); }},
        {"MinusWasPressed", false, [](AINestPopUp& p, int) { p.MinusWasPressed(); }},
        {"Attack", false, [](AINestPopUp& p, int) { p.Attack(); }},
        {"CancelAttack", false, [](AINestPopUp& p, int) { p.CancelAttack(); }},
    };
    // Closing is accepted whatever panel is up, including the error and enslaved panels, where
    // neither table applies.
    if (operation == "CloseMenu" || operation == "ExternalClose") {
        CloseMenu();
        return true;
    }
    // What the player's finger could not do, the driver cannot either: a control that is
    // hidden or switched off does nothing.
    const bool option = operation == "TakeFood" || operation == "Enslave" || operation == "Destroy" || operation.starts_with("Ask");
    if ((option && !OptionsOpen()) || (operation == "SetupKillMenu" && !attackShown) ||
        (operation == "PlusWasPressed" && !kill_plusButton.interactable) ||
        (operation == "MinusWasPressed" && !kill_minusButton.interactable) || (operation == "Attack" && !kill_sendSoldiers.interactable))
        return false;
    if (mainPanel && RunMapOperation(*this, kMain, operation, number)) return true;
    // False tells the caller that nothing ran, either because the name is unknown or because its
    // panel is not showing.
    return killMenu && RunMapOperation(*this, kAttack, operation, number);
}

} // namespace myrmica
