#pragma once
#include <functional>
#include <optional>

#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Rect.h"

namespace myrmica {

// Keeps a top-down orthographic camera on what matters whatever the window's shape: the part
// of the window left of a card at its right edge, and in it a stretch of the world (given as a
// rect of world x and z) large enough to read on a phone. The rival nest view shows its rooms
// this way, small nest or large.
class ViewFraming : public rt::Component {
public:
    rt::Weak<rt::Camera> cam;
    // Reference pixels at the window's right that the view leaves to the card beside it.
    float rightReserve = 0.f;
    // The least the view shows, world units across and up.
    rt::Vec2 extent{120.f, 70.f};
    // What to show: x and width across, y and height along world z; nothing keeps the place.
    std::function<std::optional<rt::Rect>()> focus;

    // The orthographic size (half the view's height) that shows `extent` at this aspect.
    static float SizeFor(rt::Vec2 extent, float aspect);

protected:
    void OnEnable() override { Frame(); }
    void Update() override { Frame(); }

private:
    void Frame();
};

} // namespace myrmica
