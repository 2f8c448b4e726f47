#pragma once
#include <string_view>

#include "combat/LiveFightPopUp.h"
#include "map/MapMenu.h"
#include "map/MapMenuRouter.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

class Tile;

// Opens the pop-up that fits a tapped map tile and keeps the map locked while one is open
// (the back-to-nest control is hidden meanwhile).
class MenuController : public rt::Component, public MapMenuRouter {
public:
    static MenuController* instance(const rt::Scene& scene);

    rt::Weak<rt::SceneObject> backToNest;
    rt::Weak<MapMenu> exploreMenu;
    rt::Weak<MapMenu> harvestMenu;
    rt::Weak<MapMenu> prepareFightMenu;
    rt::Weak<LiveFightPopUp> fightMenu;
    rt::Weak<MapMenu> aiFightMenu;
    rt::Weak<MapMenu> aiNestMenu;
    rt::Weak<MapMenu> outpostMenu;
    rt::Weak<MapMenu> cancelHarvestMenu;
    rt::Weak<MapMenu> scoutMenu;
    // While true, taps on tiles open nothing.
    bool lockMap = false;

    // "cancelHarvest", "ainest", "outpost", "aifight", "preparefight", "harvest" or "explore".
    void OpenMenu(std::string_view name, Tile& tile) override;
    void OpenScoutingMenu() override;
    // Shows or hides the back-to-nest control; the map is locked while it is hidden.
    void ToggleBackToNestButton(bool state) override;
    // The map pop-up that is open (the one on top when one opens over another), or nullptr.
    MapMenu* OpenPopUp() const;

protected:
    bool OnAttach() override;
    void OnDestroy() override;

private:
    MapMenu* MenuFor(std::string_view name, const Tile& tile) const;
};

} // namespace myrmica
