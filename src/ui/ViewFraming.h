#pragma once
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"

namespace myrmica {

// Keeps an orthographic camera's view just large enough for a fixed stretch of the world,
// whatever the window's shape: the rival nest view shows its whole nest on a tall phone and
// on a wide desktop alike.
class ViewFraming : public rt::Component {
public:
    rt::Weak<rt::Camera> cam;
    // World units the view must show across and up.
    rt::Vec2 extent{300.f, 120.f};

    // The orthographic size (half the view's height) that shows `extent` at this aspect.
    static float SizeFor(rt::Vec2 extent, float aspect);

protected:
    void OnEnable() override { Frame(); }
    void Update() override { Frame(); }

private:
    void Frame();
};

} // namespace myrmica
