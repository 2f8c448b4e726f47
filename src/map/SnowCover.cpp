/*
 * Tints a sprite towards snow for the level set on it, repainting only when that level changes.
 */
#include "map/SnowCover.h"

#include "runtime/Mathf.h"
#include "runtime/SceneObject.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

rt::Color SnowCover::Tint(rt::Color bare, SnowLevel level) {
    const float share = level == SnowLevel::Heavy ? HeavyShare : level == SnowLevel::Light ? LightShare : 0.f;
    return {rt::Lerp(bare.r, Snow.r, share), rt::Lerp(bare.g, Snow.g, share), rt::Lerp(bare.b, Snow.b, share), bare.a};
}

void SnowCover::Update() {
    if (shown_ == level) return;
    auto* sprite = gameObject().GetComponent<rt::Sprite>();
    if (!sprite) return;
    // Taken once, before the first tint, so later changes start from bare colour and never add up.
    if (!bare_) bare_ = sprite->color;
    sprite->color = Tint(*bare_, level);
    shown_ = level;
}

} // namespace myrmica
