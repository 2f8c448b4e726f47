#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {

class BackToNest;
class MenuController;

// The map event feed on the map screen: a column of the turn's map events that slides in
// from the left, with its tab to open and shut it; the screens that cover the map hide it.
// Needs the map camera and the live fight screen built first.
void BuildMapEventFeed(rt::SceneObject& mapScreen, BackToNest& switcher, MenuController& menus);

} // namespace myrmica
