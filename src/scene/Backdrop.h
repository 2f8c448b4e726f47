#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

// The picture behind the start-up and main-menu screens: sky, grass, and a cut through the
// soil with a few chambers and ants.
rt::SceneObject& BuildBackdrop(rt::SceneObject& canvas);

} // namespace myrmica
