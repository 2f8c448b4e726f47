#pragma once
#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace myrmica {

// A camera moved by the arrow keys and dragged by one finger over a wide field, and tilted by
// an interface control (ChangeAngle). Nothing moves while the pointer is over the interface.
class CamControl : public rt::Component {
public:
    float leftRightSpeed = 1500.f;
    float upDownSpeed = 1500.f;
    float dampTime = 0.15f;

    // Tilts the camera back by `angle` degrees: rotation about x of -angle, never below -41;
    // an angle below -5 gives -5. The other two angles stay.
    void ChangeAngle(float angle);

    // The field a drag may take the camera over.
    static constexpr float kMinX = -600.f, kMaxX = 4000.f;
    static constexpr float kMinY = -1500.f, kMaxY = 1400.f;

protected:
    void Update() override;

private:
    void MoveByKeys();
    void Drag();

    rt::Vec2 pressPointer_;
    rt::Vec2 currentPointer_;
    rt::Vec3 pressCameraPosition_;
};

} // namespace myrmica
