#pragma once
#include "runtime/Scene.h"
#include "ui/GUILink.h"

namespace myrmica {

// The end-of-turn panel, one card over the game: the season and the deaths, a picture with
// the turn's event, the store changes, the construction news and one big continue button.
// Hidden until a turn ends. Built after the sounds and the nest screen's action bar.
void BuildEventPanel(rt::Scene& scene, GUILink& link, int sortingOrder);

} // namespace myrmica
