#pragma once
#include "map/SnowLevel.h"
#include "runtime/Component.h"

namespace myrmica {

// The material slot of a tile's hex plate ("flathex") or of a landscape's "ground": which snow
// level it is drawn with. The map rules set it; the renderer reads it.
class SnowCover : public rt::Component {
public:
    SnowLevel level = SnowLevel::None;
};

} // namespace myrmica
