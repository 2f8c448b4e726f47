/*
 * Frame sets the camera anew from the present window size on enabling and at every update, so a
 * resized window or a moved focus needs no event of its own.
 */
#include "ui/ViewFraming.h"

#include <algorithm>

#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Canvas.h"

namespace myrmica {

float ViewFraming::SizeFor(rt::Vec2 extent, float aspect) {
    if (aspect <= 0.f) return extent.y * 0.5f;
    // The larger demand decides: an extent of 120 x 70 gives 35 at 16:9, where 120 / 1.78 = 67.5
    // is below 70, and 60 at aspect 1.
    return std::max(extent.y, extent.x / aspect) * 0.5f;
}

void ViewFraming::Frame() {
    rt::Camera* camera = cam.get();
    if (!camera) return;
    const rt::Vec2 screen = rt::Input::Of(scene()).screenSize();
    const float canvasWidth = rt::Canvas::SizeFor(screen).x;
    // A very narrow window still keeps a third for the view.
    camera->viewport.width = canvasWidth > 0.f ? std::clamp(1.f - rightReserve / canvasWidth, 0.34f, 1.f) : 1.f;

    rt::Vec2 shown = extent;
    if (const std::optional<rt::Rect> area = focus ? focus() : std::nullopt) {
        shown = {std::max(extent.x, area->width), std::max(extent.y, area->height)};
        const rt::Vec2 centre = area->center();
        rt::Vec3 at = camera->gameObject().transform.localPosition;
        at.x = centre.x;
        at.z = centre.y;
        camera->gameObject().transform.localPosition = at;
    }
    camera->orthographicSize = SizeFor(shown, camera->Aspect(screen));
}

} // namespace myrmica
