#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {
class MenuController;
} // namespace myrmica

namespace myrmica::mapcards {

// The card of a tile being harvested: the ants on it and the control that calls them back.
void BuildCancelHarvestCard(rt::SceneObject& screen, MenuController& menus);

} // namespace myrmica::mapcards
