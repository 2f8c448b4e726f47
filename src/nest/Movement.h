#pragma once
#include <cstdint>
#include <vector>

#include "nest/FigureHeading.h"
#include "nest/NavObject.h"
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"

namespace myrmica {

class NavPointManager;

// A nest figure's walk: a stroll through the room, out along a tunnel into a linked room,
// and the same again from there. It walks only while the nest camera shows the nest (rival
// figures always walk).
class Movement : public rt::Component, public FigureHeading {
public:
    NavObject nav;
    // The room the figure was born in.
    rt::Weak<NavPointManager> navPoint;
    // Set: the walk starts afresh from navPoint on the next frame.
    bool navAvailable = false;
    rt::Vec3 currentTarget{};
    std::vector<rt::Vec3> wanderRoute;
    std::int32_t outboundIndex = 0;
    std::int32_t wanderIndex = 0;
    bool isOutbound = true;
    bool hasArrived = false;
    float speed = 2.f;
    float RotationSpeed = 2.f;
    // The way the figure faces, turned smoothly towards where it goes.
    rt::Vec3 lookDirection{0.f, 1.f, 0.f};
    // 0 while the figure stands still, 1 while it walks.
    float animationSpeed = 1.f;
    bool isAI = false;
    rt::Weak<rt::Camera> nestCamera;
    // From 0 to 1, drawn once: in a crowded nest the figures of the lowest ranks are the ones
    // drawn (NestCrowd).
    float crowdRank = 0.f;

    rt::Vec3 Heading() const override { return lookDirection; }
    bool Walking() const override { return animationSpeed != 0.f; }

protected:
    void Start() override;
    void Update() override;

private:
    // Strolls through the room it has just reached; the next trip starts from there.
    void ArriveIn(NavPointManager& room);
};

} // namespace myrmica
