#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

// The makers' message on the main menu: a card at the left under the title, clear of the
// menu's entries, hidden until the remote settings switch it on.
void BuildInfoBox(rt::SceneObject& menu);

} // namespace myrmica
