#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {

class OverlayPanel;

// The cull panel (KillAnts) over the game canvas: one row per kind of ant with how many the
// colony has and a control that kills one; the queen's row warns that it ends the game.
OverlayPanel& BuildCullPanel(rt::SceneObject& gameCanvas);

} // namespace myrmica
