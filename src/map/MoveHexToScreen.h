#pragma once
#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace myrmica {

// Keeps its object trembling about where it started: every frame it stands at the starting
// position plus a random point within a small sphere (a presentation draw, so the game's own
// random sequence is untouched).
class MoveHexToScreen : public rt::Component {
public:
    static constexpr float kRadius = 0.25f;

    rt::Vec3 mainPosition;
    float factor = 3.f; // kept with the object's data; no rule reads it

protected:
    void Start() override;
    void Update() override;
};

} // namespace myrmica
