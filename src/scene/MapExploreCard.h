#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {
class MenuController;
} // namespace myrmica

namespace myrmica::mapcards {

// The card of an undiscovered tile: its chances, and sending workers or soldiers to explore it.
void BuildExploreCard(rt::SceneObject& screen, MenuController& menus);

} // namespace myrmica::mapcards
