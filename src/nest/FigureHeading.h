#pragma once
#include "runtime/Vector.h"

namespace myrmica {

// The way a walking figure faces, for the picture that shows it (FigureFacing): the nest's
// figures and the surface workers and drones above the nest.
class FigureHeading {
public:
    virtual ~FigureHeading() = default;
    // Where the figure looks, in the world's x/z plane; turned smoothly towards where it goes.
    virtual rt::Vec3 Heading() const = 0;
    // False while it stands still: its picture keeps the last pose.
    virtual bool Walking() const = 0;
};

} // namespace myrmica
