#pragma once

namespace rt {
class Camera;
class Scene;
} // namespace rt

namespace myrmica {

class AIBuildGrid;
class GUILink;

struct RivalNestView {
    AIBuildGrid& grid;
    rt::Camera& camera;
};

// The rival nest view: a second nest cross-section of 70 cells (empty until a rival nest screen
// fills it) on its own plane, with its earth and its winter snow, seen by its own camera from
// above its rooms, in the part of the window left of the `rightReserve` reference pixels of the
// screen's card. The camera starts switched off.
RivalNestView BuildRivalNestView(rt::Scene& scene, GUILink& link, float rightReserve);

} // namespace myrmica
