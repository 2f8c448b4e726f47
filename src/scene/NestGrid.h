#pragma once
#include "runtime/SceneObject.h"

namespace myrmica {

class Ant;
class GUILink;

// The nest grid with its 14 x 5 cells, its room and tunnel pictures and its obstacles.
void BuildNestGrid(rt::Scene& scene, GUILink& link, Ant& ants);
// The frame round the cell the build panel was opened for, drawn over the cells' outlines.
rt::SceneObject& BuildPickedMarker(rt::Scene& scene);

} // namespace myrmica
