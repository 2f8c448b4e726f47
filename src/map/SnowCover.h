#pragma once
#include <optional>

#include "map/SnowLevel.h"
#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace myrmica {

// The material slot of a tile's hex plate ("flathex") or of a landscape's "ground": which snow
// level it is drawn with. The map rules set the level; the cover tints the sprite of its object
// from its bare colour towards snow white to match.
class SnowCover : public rt::Component {
public:
    SnowLevel level = SnowLevel::None;

    // How far each level moves the bare colour towards snow.
    static constexpr float LightShare = 0.55f;
    static constexpr float HeavyShare = 0.88f;
    static constexpr rt::Color Snow{0.93f, 0.96f, 1.f, 1.f};

    // The colour the sprite shows at a level, from its bare colour.
    static rt::Color Tint(rt::Color bare, SnowLevel level);

protected:
    void Update() override;

private:
    std::optional<rt::Color> bare_;
    std::optional<SnowLevel> shown_;
};

} // namespace myrmica
