#pragma once

namespace myrmica {

// What a game start and the winter display need of the map's field (GridBuilder).
class MapGrid {
public:
    virtual ~MapGrid() = default;
    // Fills a new map, or restores the one whose tile contents a load has just put in place.
    virtual void PrepareGrid(bool fromSave) = 0;
    // Light snow on or off over the whole map.
    virtual void ToggleSnow(bool showSnow) = 0;
};

} // namespace myrmica
