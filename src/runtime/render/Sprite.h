#pragma once
#include <memory>
#include <optional>

#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/render/Material.h"
#include "runtime/render/Picture.h"

namespace rt {

// A picture in world space, centred on its object and facing the camera's view axis in the
// object's local x/y plane (x right, y up). Cameras show it when its object's layer is in
// their culling mask; sprites seen by one camera are drawn by ascending `sortingOrder`, ties
// in hierarchy order.
class Sprite final : public Component {
public:
    Sprite() = default;
    explicit Sprite(Picture p, Vec2 worldSize = {1, 1}) : picture(std::move(p)), size(worldSize) {}

    Picture picture;
    Vec2 size{1, 1}; // world units, before the object's scale
    Color color{};   // fill; for an emoji or an image a tint (white: as drawn)
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0; // world units; 0 draws no outline
    int sortingOrder = 0;
    bool flipX = false;
    bool visible = true;
    std::shared_ptr<Material> material; // optional, shared
    float cutoffRank = 1.f;             // see Material

    // Whether a renderer should draw it now: alive, active, enabled, visible, not cut off.
    bool IsDrawn() const;
};

} // namespace rt
