#pragma once
#include <optional>
#include <string>

#include "core/ButtonModel.h"
#include "core/Hooks/ErrorPopUp.h"
#include "core/Hooks/TutorialRequests.h"
#include "core/SceneHook.h"
#include "map/MapMenu.h"
#include "map/OutpostRoom.h"
#include "runtime/Weak.h"

namespace myrmica {

class ExploreHandler;
class HarvestPopup;

// Builds an outpost on an emptied tile, and manages a finished one: its store, the workers
// fetching it, upgrades and dismantling.
class OutpostPopUp : public MapMenu {
public:
    // One display of a stored kind.
    struct Collected {
        bool shown = false;
        std::string text;
    };

    // Which of the three panels shows: build, manage, confirm dismantling.
    bool constructionGroup = false;
    bool outpostGroup = false;
    bool confirmDestruction = false;
    std::string nh_malus_text;
    Collected collected_chd, collected_prot, collected_Mat;
    ButtonModel collectButton{false, "Button/EmptyStorage"};
    std::string maxStorage;
    // The worker chooser for fetching the store (a harvest pop-up; its number is read).
    rt::Weak<HarvestPopup> harvestpopup;
    // Shows the chances around a planned outpost.
    rt::Weak<ExploreHandler> localHandler;
    ButtonModel sendToHarvestButton{true, "Button/Send"};
    std::string turnsuntilharvest;
    std::optional<OutpostRoom> selectedRoom;
    SceneHook<ErrorPopUp> errorPopUp;
    SceneHook<TutorialRequests> tutorials;

    // Opened by the router for an emptied tile or an outpost.
    void PrepareMenu(Tile* clickedTile) override;
    void Setup() override;
    void PrepareOutpost(Tile* activetile);
    void ResetMenu();
    void ConstructButtonDown();
    void HarvestButton();
    void SendWorkersToHarvest();
    void DestroyButtonDown();
    void CancelDestruction();
    void DestroyOutpost();
    void OpenBuildRoomMenu(OutpostRoom chosenRoom);
    void CloseBuildRoomMenu();
    void AddScouts();
    void UpgradeCHDHarvesting();
    void CloseOutpostMenu();
    void CloseMenu() override { CloseOutpostMenu(); }
    MapMenu* OpenOver() const override;

    bool Call(std::string_view operation, std::optional<int> number) override;

private:
    void SetupConstructionMenu();
    void SetupManagementPanel();
    // With a chosen slot and enough workers and material: applies the upgrade, pays, and
    // starts the one turn of building.
    void Upgrade(void (*effect)(Tile&));
    void Error(int type);
};

} // namespace myrmica
