/*
 * Decides whether a sprite draws now; without a material no cut-off applies.
 */
#include "runtime/render/Sprite.h"

namespace rt {

bool Sprite::IsDrawn() const {
    if (!visible || !IsActiveAndEnabled() || picture.kind == Picture::Kind::None) return false;
    return !material || cutoffRank >= material->alphaCutoff;
}

} // namespace rt
