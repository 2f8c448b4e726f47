#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {

class BackToNest;
class GUILink;
class LiveFightPopUp;
class MenuController;

// The rival screens of the map, hidden under the map screen: the forager menu (a card beside
// its tile) and the rival nest screen (the rival nest view with a card of numbers and orders
// beside it), both opened by the map's pop-up router.
void BuildRivalScreens(rt::SceneObject& screen, MenuController& menus, GUILink& link, BackToNest& switcher, LiveFightPopUp& live);

} // namespace myrmica
