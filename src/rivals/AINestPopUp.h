#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "combat/Hooks/RivalNestScreen.h"
#include "combat/LiveFightPopUp.h"
#include "core/ButtonModel.h"
#include "core/Hooks/ErrorPopUp.h"
#include "core/SceneHook.h"
#include "map/MapMenu.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"

namespace myrmica {

class AI;
class Tile;

// The rival nest screen: a second camera shows the colony's nest with up to 30 of its ants
// walking in it, and a card beside it lists the colony's numbers. From here the player attacks
// the nest with soldiers; a won nest fight keeps three options open for three turns (take half
// its food, enslave it, destroy it), each asked once more on a confirmation panel. With soldiers
// on the tile, the live fight opens over the screen, linked to it.
class AINestPopUp : public MapMenu, public RivalNestScreen {
public:
    static constexpr int kStep = 5;
    static constexpr int kMaxFigures = 30;
    static constexpr int kEnslavedTurns = 12;
    static constexpr float kSendFontSize = 30.f;
    static constexpr float kShortFontSize = 24.f;

    // --- The numbers ------------------------------------------------------------------------
    std::string c_chd;
    std::string c_prot;
    std::string c_workers;
    std::string c_soldiers;
    std::string c_threat;
    std::string t_aiName;
    // The colony's colour, for its name and its ants.
    rt::Color colonyColor{1.f, 1.f, 1.f, 1.f};

    // --- The actions ------------------------------------------------------------------------
    ButtonModel attack;
    bool attackShown = true;
    ButtonModel enslave;
    ButtonModel killColony;
    ButtonModel takeFood;
    int aiWorkers = 0;
    int aiSoldiers = 0;
    int aiStrength = 0;

    // --- Panels -----------------------------------------------------------------------------
    bool killMenu = false;
    bool mainPanel = true;
    bool turnPanel = false;
    bool destroyPanel = false;
    bool enslavePanel = false;
    bool takeFoodPanel = false;
    bool errorPanel = false;
    bool whiteOverlay = true;
    bool enslavedStatus = false;
    rt::Weak<LiveFightPopUp> attackResolvePanel;
    std::string turnCounter;
    std::string errorText;
    std::string chdIncome;
    std::string protIncome;

    // --- The attack menu --------------------------------------------------------------------
    std::string kill_amountOfSoldiers;
    ButtonModel kill_minusButton;
    ButtonModel kill_plusButton;
    int kill_chanceOfWinning = 0; // kept for the record; the band is computed afresh
    std::string kill_textchanceOfWinning;
    int selectedAmountOfSoldiers = 0;
    ButtonModel kill_sendSoldiers;
    float kill_sendFontSize = kSendFontSize;
    float attack_outcome = 0.5f;

    rt::Weak<rt::Camera> aiCamera;
    rt::Weak<rt::Camera> mapCamera;
    // Where the error panel asks for a screenshot to be sent; the scene sets it from the
    // game's configuration.
    std::string supportAddress;
    SceneHook<ErrorPopUp> errorPopUp;

    // The colony shown; nullptr when there is none (the error panel is shown instead).
    AI* currentAI() const;

    // --- Operations -------------------------------------------------------------------------
    // The screen, then the nest camera instead of the map's.
    void Setup() override;
    // (Re)builds the screen for the tile, or for the current one when none is given.
    void SetupMenu(Tile* activetile) override;
    void SetupKillMenu();
    void PlusWasPressed();
    void MinusWasPressed();
    void Attack();
    // The post-victory options. Each ends the window at once.
    void TakeFood();
    void Enslave();
    void Destroy();
    // The option buttons ask first: they open their confirmation panel (one at a time).
    void AskTakeFood() { AskOption(takeFoodPanel); }
    void AskEnslave() { AskOption(enslavePanel); }
    void AskDestroy() { AskOption(destroyPanel); }
    void CancelOption();
    // Back from the attack menu to the numbers.
    void CancelAttack();
    void SetupEnslavedInfo();
    void UpdateStats();
    void LockOptions();
    void CloseMenu() override;
    void ExternalClose() override { CloseMenu(); }
    void ClearObject();

    // The operations of the shown controls, as the driver calls them.
    bool Call(std::string_view operation, std::optional<int> number) override;

    // The strength share of `soldiers` of the colony against the whole rival colony.
    float Share(int soldiers) const;

private:
    int ColonySoldiers() const;
    void ShowOdds();
    void HidePanels();
    void AskOption(bool& panel);
    bool OptionsOpen() const { return takeFood.interactable && !whiteOverlay; }
    void ShowError(const Tile* tile);
    // The rival nest view: the colony's rooms and its ants, in its colour.
    void ShowNest(AI& colony);
    void ClearNest();
    void ShowCameras(bool nestShown);

    int currentAIId_ = 0;
};

} // namespace myrmica
