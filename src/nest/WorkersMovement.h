#pragma once
#include <cstdint>
#include <vector>

#include "map/ResType.h"
#include "nest/FigureHeading.h"
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace myrmica {

// A worker above the nest: up its lane to the nest with its load shown, back down to the
// lane's start without it, and so on for as long as its tile is harvested.
class WorkersMovement : public rt::Component, public FigureHeading {
public:
    static constexpr float kReach = 0.5f;

    float speed = 2.f;
    float RotationSpeed = 5.f;
    rt::Vec3 currentTarget{};
    bool hasTarget = false;
    std::int32_t targetIndex = 0;
    rt::Vec3 lookDirection{1.f, 0.f, 0.f};
    // Set: walking away from the nest, to lower lane points, with nothing shown.
    bool directionOutbound = false;
    std::vector<rt::Weak<rt::SceneObject>> laneWaypoints;
    rt::Weak<rt::SceneObject> leaf;
    rt::Weak<rt::SceneObject> wood;
    rt::Weak<rt::SceneObject> prot;
    // The load carried (one of the three).
    rt::Weak<rt::SceneObject> res;

    // Picks the load for the goods: wood for material, protein for protein, a leaf otherwise;
    // shown at once only for the three goods, and never on the way out.
    void SetLoad(ResType type);

    rt::Vec3 Heading() const override { return lookDirection; }
    bool Walking() const override { return true; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowLoad(bool shown);
    void NextTarget();
};

} // namespace myrmica
