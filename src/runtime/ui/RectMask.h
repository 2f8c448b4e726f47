#pragma once
#include "runtime/Component.h"

namespace rt {

// Clips what its object's descendants draw, and where they take the pointer, to its object's
// rect; masks inside masks clip to the overlap of both. The object itself is not clipped.
class RectMask : public Component {};

} // namespace rt
