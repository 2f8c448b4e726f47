#pragma once

namespace rt {

// Drawing settings shared by many sprites (all plants of the map share one). Raising the
// alpha cut-off thins the sprites out: a sprite is drawn only while its `cutoffRank` is at
// least the cut-off, so 0 shows all of them and anything above 1 hides all.
struct Material {
    float alphaCutoff = 0.f;
};

} // namespace rt
