/*
 * Converts sizes and points between window and canvas, all through the one factor from ScaleFor.
 */
#include "runtime/ui/Canvas.h"

#include <algorithm>

namespace rt {

float Canvas::ScaleFor(Vec2 windowSize) {
    const float s = std::min(windowSize.x / ReferenceSize.x, windowSize.y / ReferenceSize.y);
    return s > 0 ? s : 1.f; // a minimised window keeps the reference scale
}

Vec2 Canvas::SizeFor(Vec2 windowSize) {
    const float s = ScaleFor(windowSize);
    // At 2560 x 1080, s is 1 and the canvas 2560 wide; a zero-sized window still gets the full
    // reference size.
    return {std::max(windowSize.x / s, ReferenceSize.x), std::max(windowSize.y / s, ReferenceSize.y)};
}

Vec2 Canvas::WindowToCanvas(Vec2 windowPoint, Vec2 windowSize) { return windowPoint * (1.f / ScaleFor(windowSize)); }

Vec2 Canvas::CanvasToWindow(Vec2 canvasPoint, Vec2 windowSize) { return canvasPoint * ScaleFor(windowSize); }

} // namespace rt
