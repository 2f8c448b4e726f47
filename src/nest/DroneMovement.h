#pragma once
#include <cstdint>

#include "nest/FigureHeading.h"
#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace myrmica {

class DronesTop;

// A drone shown above the nest while the swarm leaves: it walks the ground lane (or flies the
// sky's, at the swarm's last stage) from waypoint to neighbouring waypoint.
class DroneMovement : public rt::Component, public FigureHeading {
public:
    static constexpr float kReach = 1.f;

    float speed = 2.f;
    float RotationSpeed = 5.f;
    rt::Vec3 currentTarget{};
    bool hasTarget = false;
    // The waypoint it heads for, counted from 0.
    std::int32_t targetIndex = 0;
    rt::Vec3 lookDirection{1.f, 0.f, 0.f};
    bool useslowerwaypoints = true;
    // A flying drone's wings beat, starting a moment after it appears.
    bool animating = false;

    rt::Vec3 Heading() const override { return lookDirection; }
    bool Walking() const override { return true; }

protected:
    void Start() override;
    void Update() override;
};

} // namespace myrmica
