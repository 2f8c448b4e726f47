#include "nest/FigureFacing.h"

#include <cmath>
#include <numbers>

#include "nest/Movement.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

namespace {
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
}

void FigureFacing::Start() { movement_ = gameObject().GetComponent<Movement>(); }

void FigureFacing::Update() {
    const Movement* walk = movement_.get();
    rt::SceneObject* picture = body.get();
    if (!walk || !picture || walk->animationSpeed == 0.f) return;
    const rt::Vec3 d = walk->lookDirection;
    if (d.x == 0.f && d.z == 0.f) return;
    const float heading = std::atan2(d.z, d.x) * kDegrees;
    const bool towardsPlusX = d.x >= 0.f;
    // Mirrored so that the head leads and the legs stay below.
    const bool mirrored = towardsPlusX == facesLeft;
    picture->transform.localEulerAngles = {180.f, 0.f, towardsPlusX ? heading : heading - 180.f};
    if (auto* sprite = picture->GetComponent<rt::Sprite>()) sprite->flipX = mirrored;
}

} // namespace myrmica
