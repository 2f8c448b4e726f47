#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/ButtonModel.h"
#include "core/Hooks/ErrorPopUp.h"
#include "core/SceneHook.h"
#include "map/MapMenu.h"
#include "runtime/render/Picture.h"

namespace myrmica {

class AI;
class PlayerColonyController;
class Tile;

// The forager menu of a tile where a rival colony's workers harvest: who forages and what the
// tile holds, and three ways to drive them off, each a sub-menu: kill (a forager fight one turn
// later), capture (some of them become the colony's workers) and scare away (they go home).
// Every order takes its ants out of the colony at once; the next map turn settles it.
class AIFightPopup : public MapMenu {
public:
    static constexpr int kStep = 5;
    static constexpr float kSendFontSize = 30.f;
    static constexpr float kShortFontSize = 24.f;

    // --- The summary ------------------------------------------------------------------------
    ButtonModel killButton;
    ButtonModel captureButton;
    ButtonModel scareButton;
    bool mainPanel = true;
    std::string antsNrnType;
    std::string status; // not set by the menu
    rt::Picture resType;
    std::string resAmount;
    rt::Picture chdImage = rt::Picture::FromEmoji("🍯");
    rt::Picture protImage = rt::Picture::FromEmoji("🍖");

    // --- Kill -------------------------------------------------------------------------------
    bool killMenu = false;
    std::string kill_amountOfSoldiers;
    ButtonModel kill_minusButton;
    ButtonModel kill_plusButton;
    std::string kill_sliderOutcomeDescr;
    ButtonModel kill_sendSoldiers;
    float kill_sendFontSize = kSendFontSize;
    float attack_outcome = 0.5f;

    // --- Scare ------------------------------------------------------------------------------
    bool scareMenu = false;
    std::string sc_AmountSoldiers;
    ButtonModel sc_SendSoldiers;
    float sc_sendFontSize = kSendFontSize;

    // --- Capture ----------------------------------------------------------------------------
    bool capMenu = false;
    std::string cap_AmountOfSoldiers;
    std::string cap_AmountOfWorkers;
    ButtonModel cap_SendAnts;
    float cap_sendFontSize = kSendFontSize;

    int kill_chanceOfWinning = 0; // kept for the record; the band is computed afresh
    int selectedAmountOfSoldiers = 0;
    int selectedAmountOfWorkers = 0;
    int aiWorkers = 0;
    int aiSoldiers = 0;
    int aiStrength = 0;

    SceneHook<ErrorPopUp> errorPopUp;

    // The foragers' colony, looked up by the tile's id; nullptr when it no longer exists.
    AI* currentAI() const;

    // --- Operations -------------------------------------------------------------------------
    // The router opens the menu for a tile this way.
    void PrepareMenu(Tile* clickedTile) override { DiscoveredFightAIClick(clickedTile); }
    void DiscoveredFightAIClick(Tile* clickedTile);
    void Setup() override { SetupMenu(currentTile()); }
    void SetupMenu(Tile* activetile);
    // Back from a sub-menu to the summary.
    void ShowSummary();
    void SetupKillMenu();
    void SetupCaptureMenu();
    void SetupScareMenu();
    void PlusWasPressed();
    void MinusWasPressed();
    void Attack();
    void Capture();
    void ScareAway();
    // The close control: the tile's outline back to the ants' colour, the map given back.
    void ClearObject();
    void CloseMenu() override { ClearObject(); }

    // The sub-menus' controls, as the driver calls them; an order is taken only from its own
    // sub-menu.
    bool Call(std::string_view operation, std::optional<int> number) override;

    // The strength share of `soldiers` of the colony against the foragers.
    float Share(int soldiers) const;
    // The winning-chance text, red for both kinds of defeat.
    std::string BandText(float share) const;

private:
    int ColonySoldiers() const;
    int ColonyWorkers() const;
    void ShowOdds();
    void HideSubMenus();
    bool Refuse(int errorIndex);
    // The send control is off without enough ants; an order given anyway is refused the way
    // every order is, and nothing leaves.
    bool Enough(int selected, int available, int errorIndex);
    void SendSoldiers(PlayerColonyController& colony, Tile& tile);
    // The order's ants are on the tile: its outline turns yellow, the soldiers show, the menu
    // closes (the outline keeps its colour).
    void Sent(Tile& tile);

    int currentAIId_ = 0;
};

} // namespace myrmica
