#pragma once
#include "runtime/Vector.h"

namespace myrmica {

// What the map event feed needs of the map camera (RTS_NewSyntaxe): a glide to a place.
class CameraGlide {
public:
    virtual ~CameraGlide() = default;
    virtual void MoveToPosition(rt::Vec3 pos) = 0;
};

} // namespace myrmica
