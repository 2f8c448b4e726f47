#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {
class MenuController;
class OutpostPopUp;
} // namespace myrmica

namespace myrmica::mapcards {

// The worker chooser cards: the harvest card of a resource tile, and the outpost's card that
// fetches its store (sent with the outpost's own button). Needs the outpost card built first.
void BuildHarvestMenus(rt::SceneObject& screen, MenuController& menus, OutpostPopUp& outpost);

} // namespace myrmica::mapcards
