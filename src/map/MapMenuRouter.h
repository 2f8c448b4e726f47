#pragma once
#include <string_view>

namespace myrmica {

class Tile;

// The map's pop-up router (MenuController), which also shows and hides the back-to-nest
// control; the map is locked while that control is hidden. Without a router a tap opens
// nothing.
class MapMenuRouter {
public:
    virtual ~MapMenuRouter() = default;
    virtual void OpenMenu(std::string_view name, Tile& tile) = 0;
    virtual void OpenScoutingMenu() = 0;
    virtual void ToggleBackToNestButton(bool state) = 0;
};

} // namespace myrmica
