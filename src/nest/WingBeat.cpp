/*
 * Scales the wings' height each frame along a cosine while the drone's flight animates, and resets
 * it to 1 otherwise.
 */
#include "nest/WingBeat.h"

#include <cmath>
#include <numbers>

#include "nest/DroneMovement.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"

namespace myrmica {

void WingBeat::Update() {
    const DroneMovement* flight = drone.get();
    float& height = gameObject().transform.localScale.y;
    if (!flight || !flight->animating) {
        height = 1.f;
        return;
    }
    phase_ = std::fmod(phase_ + scene().deltaTime() * kBeatsPerSecond, 1.f);
    // Phase 0 gives the full height, phase 0.5 the narrowest, 0.45.
    const float open = 0.5f + 0.5f * std::cos(phase_ * 2.f * std::numbers::pi_v<float>);
    height = kNarrowest + (1.f - kNarrowest) * open;
}

} // namespace myrmica
