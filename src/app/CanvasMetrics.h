#pragma once
#include <algorithm>

namespace myrmica::app {

// How the 1920 x 1080 reference canvas sits in a window: scaled uniformly so that it fits, and
// extended along the longer side, so the canvas always covers the whole window.
struct CanvasMetrics {
    static constexpr float kReferenceWidth = 1920.f;
    static constexpr float kReferenceHeight = 1080.f;

    float scale = 1.f;         // window pixels per canvas unit
    float width = kReferenceWidth;   // canvas units across the window
    float height = kReferenceHeight; // canvas units down the window

    static CanvasMetrics ForPixels(int pixelWidth, int pixelHeight) {
        CanvasMetrics m;
        const float w = static_cast<float>(std::max(1, pixelWidth));
        const float h = static_cast<float>(std::max(1, pixelHeight));
        m.scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
        m.width = w / m.scale;
        m.height = h / m.scale;
        return m;
    }
};

} // namespace myrmica::app
