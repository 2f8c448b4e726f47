#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {
class MenuController;
class OutpostPopUp;
} // namespace myrmica

namespace myrmica::mapcards {

// The outpost card: building an outpost (the chances around the tile and its cost), managing one
// (its store, fetching, upgrades) and dismantling it after asking once more.
OutpostPopUp& BuildOutpostCard(rt::SceneObject& screen, MenuController& menus);

} // namespace myrmica::mapcards
