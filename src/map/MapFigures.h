#pragma once
#include "runtime/Component.h"
#include "runtime/Prefab.h"

namespace myrmica {

// The map's figure templates and the graphics quality that decides whether figures walk at
// all; one on the grid builder's object, read by every tile's spawner.
class MapFigures : public rt::Component {
public:
    rt::Prefab worker;
    rt::Prefab soldier;
    // One figure for the rival kinds fire ant, honey ant and carpenter ant, and one for the rest.
    rt::Prefab rivalFireAnt, rivalHoney, rivalCarpenter, rivalOther;
    // The loads carried home: carbohydrate, protein, material.
    rt::Prefab resCHD, resProt, resMat;
    // 0 is the lowest quality: no figures at all.
    int qualityLevel = 2;
};

} // namespace myrmica
