#include "ui/ViewFraming.h"

#include <algorithm>

#include "runtime/Scene.h"
#include "runtime/input/Input.h"

namespace myrmica {

float ViewFraming::SizeFor(rt::Vec2 extent, float aspect) {
    if (aspect <= 0.f) return extent.y * 0.5f;
    return std::max(extent.y, extent.x / aspect) * 0.5f;
}

void ViewFraming::Frame() {
    rt::Camera* camera = cam.get();
    if (!camera) return;
    camera->orthographicSize = SizeFor(extent, camera->Aspect(rt::Input::Of(scene()).screenSize()));
}

} // namespace myrmica
