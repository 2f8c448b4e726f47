#pragma once
#include "runtime/Scene.h"
#include "ui/GUILink.h"
#include "ui/Quit.h"

namespace myrmica {

// The screens around the end of a game: the game-over screen (cause, years, score and the
// new-best mark), the win screen, the high-score board and the statistics, with the main
// menu's controls that open the last two.
void BuildEndScreens(rt::Scene& scene, GUILink& link, Quit& quit, int sortingOrder);

} // namespace myrmica
