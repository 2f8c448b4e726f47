#pragma once
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace rt {
class Image;
}

namespace myrmica {

// Turns a picture of the interface for as long as it is shown: the gears that tell the player
// a maintenance order is at work.
class TurningPicture : public rt::Component {
public:
    float degreesPerSecond = 90.f;
    rt::Weak<rt::Image> image;

protected:
    void Update() override;
};

} // namespace myrmica
