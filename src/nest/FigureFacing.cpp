/*
 * Turns, mirrors and rocks a figure's picture to match the direction its walk reports. Start looks
 * once for a component of the same object that is a FigureHeading, and Update reads it each frame.
 * A walk component added after Start has run is not picked up.
 */
#include "nest/FigureFacing.h"

#include <cmath>
#include <numbers>

#include "nest/FigureHeading.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

namespace {
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
constexpr float kTurn = 2.f * std::numbers::pi_v<float>;
} // namespace

void FigureFacing::Start() {
    rt::Random& random = scene().presentationRandom();
    stepPhase_ = random.Range(0.f, kTurn);
    if (rt::SceneObject* picture = body.get(); picture && (spread.x > 0.f || spread.y > 0.f)) {
        picture->transform.localPosition.x += random.Range(-spread.x, spread.x);
        picture->transform.localPosition.y += random.Range(-spread.y, spread.y);
    }
    for (const auto& c : gameObject().Components())
        if (const auto* heading = dynamic_cast<const FigureHeading*>(c.get())) {
            walk_ = heading;
            // FigureHeading is no component itself, so the weak reference to its owner tells
            // Update whether walk_ may still be used.
            walkOwner_ = c.get();
            return;
        }
}

void FigureFacing::Update() {
    const FigureHeading* walk = walkOwner_ ? walk_ : nullptr;
    rt::SceneObject* picture = body.get();
    if (!walk || !picture || !walk->Walking()) return;
    const rt::Vec3 d = walk->Heading();
    // Movement's look starts as (0, 1, 0), which has no direction in the x/z plane; the picture
    // keeps its pose until the first step.
    if (d.x == 0.f && d.z == 0.f) return;
    stepPhase_ = std::fmod(stepPhase_ + scene().deltaTime() * kStepsPerSecond * kTurn, kTurn);
    const float heading = std::atan2(d.z, d.x) * kDegrees + std::sin(stepPhase_) * kRockDegrees;
    const bool towardsPlusX = d.x >= 0.f;
    // Mirrored so that the head leads and the legs stay below.
    const bool mirrored = towardsPlusX == facesLeft;
    // Leaving out the rocking, a walk along (-1, 0, 1) has heading 135 and turns a left-facing
    // picture by -45, unmirrored; along (1, 0, 1) it turns by 45, mirrored.
    picture->transform.localEulerAngles = {restAngles.x, restAngles.y, restAngles.z + (towardsPlusX ? heading : heading - 180.f)};
    if (auto* sprite = picture->GetComponent<rt::Sprite>()) sprite->flipX = mirrored;
}

} // namespace myrmica
