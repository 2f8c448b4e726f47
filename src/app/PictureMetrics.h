#pragma once
#include "runtime/render/Picture.h"

namespace myrmica::app {

// What the drawing code needs to know about pictures that come from files or fonts.
class PictureMetrics {
public:
    virtual ~PictureMetrics() = default;
    // Width over height of an emoji or named image (1 when unknown).
    virtual float Aspect(const rt::Picture& picture) = 0;
};

} // namespace myrmica::app
