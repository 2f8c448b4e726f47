#pragma once
#include "runtime/Scene.h"

namespace myrmica {

// The first scene: the backdrop, the title, and after a second the loading sign.
void BuildStartupScene(rt::Scene& scene);

} // namespace myrmica
