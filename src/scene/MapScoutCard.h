#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {
class MenuController;
} // namespace myrmica

namespace myrmica::mapcards {

// The scouting card: how many workers to send and the accuracy they give. The map's scout
// control is shown only while the colony has a scout room.
void BuildScoutCard(rt::SceneObject& screen, MenuController& menus, rt::SceneObject& scoutButton);

} // namespace myrmica::mapcards
