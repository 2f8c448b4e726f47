#pragma once
#include "map/FigurePool.h"
#include "runtime/Component.h"
#include "runtime/Prefab.h"

namespace myrmica {

// The map's figure templates and the graphics quality that decides whether figures walk at
// all; one on the grid builder's object, read by every tile's spawner.
class MapFigures : public rt::Component {
public:
    rt::Prefab worker;
    rt::Prefab soldier;
    // One figure per rival species, and one for the daughters of the player's drones.
    rt::Prefab rivalFireAnt, rivalHoney, rivalDriver, rivalCarpenter, rivalOther;
    // The loads carried home: carbohydrate, protein, material.
    rt::Prefab resCHD, resProt, resMat;
    // 0 is the lowest quality: no figures at all.
    int qualityLevel = 2;
    // The rival figures put away: foragers that walked, raiders that stood on a tile.
    FigurePool spareForagers, spareRaiders;

    // The figure of a species by its AntRole value (11 fire, 12 honey pot, 13 driver,
    // 14 carpenter); any other is a drone colony's.
    const rt::Prefab& RivalFigure(int species) const {
        switch (species) {
        case 11: return rivalFireAnt;
        case 12: return rivalHoney;
        case 13: return rivalDriver;
        case 14: return rivalCarpenter;
        default: return rivalOther;
        }
    }

protected:
    // Before anything is drawn, the figures put away in this frame and not taken again go.
    void Update() override {
        spareForagers.SwitchOff();
        spareRaiders.SwitchOff();
    }
};

} // namespace myrmica
