#pragma once
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace myrmica {

class DroneMovement;

// The wings of a flying drone beat (their picture is squeezed and let go) once its drone's
// flight has started; before that, and on drones that walk, they rest.
class WingBeat : public rt::Component {
public:
    static constexpr float kBeatsPerSecond = 9.f;
    static constexpr float kNarrowest = 0.45f; // of the wings' height at rest

    rt::Weak<DroneMovement> drone;

protected:
    void Update() override;

private:
    float phase_ = 0.f; // a share of a beat
};

} // namespace myrmica
