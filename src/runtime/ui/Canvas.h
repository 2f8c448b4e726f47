#pragma once
#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace rt {

// The root of a screen-space user interface. Everything below it is laid out on a canvas of
// reference pixels: the window is scaled by s = min(width / 1920, height / 1080), so the
// canvas is window / s, at least 1920 x 1080, and the extra length on the longer side goes to
// the anchors. Canvas space has its origin at the top-left, x to the right and y downward;
// a canvas point p is the window pixel p * s.
//
// Root canvases draw by ascending `sortingOrder` (ties in hierarchy order), each over the
// ones before it; a canvas nested in another one draws with its parent like any element.
// A disabled canvas draws nothing and takes no pointer.
class Canvas : public Component {
public:
    static constexpr Vec2 ReferenceSize{1920.f, 1080.f};

    int sortingOrder = 0;

    static float ScaleFor(Vec2 windowSize);
    static Vec2 SizeFor(Vec2 windowSize);
    static Vec2 WindowToCanvas(Vec2 windowPoint, Vec2 windowSize);
    static Vec2 CanvasToWindow(Vec2 canvasPoint, Vec2 windowSize);
};

} // namespace rt
