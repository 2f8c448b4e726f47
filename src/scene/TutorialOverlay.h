#pragma once
#include "runtime/Scene.h"

namespace myrmica {

class TutorialControl;

// The tutorial overlay on a canvas of its own, drawn at `sortingOrder`: a shade over the
// whole view, one card with the fifteen screens (each a title, three pictures and a few
// sentences) and a close control. Returns the scene's tutorial control, already wired to it.
TutorialControl& BuildTutorialOverlay(rt::Scene& scene, int sortingOrder);

} // namespace myrmica
