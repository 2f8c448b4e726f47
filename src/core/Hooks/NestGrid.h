#pragma once

namespace myrmica {

// What the core needs of the nest grid (BuildingGridLogic): the starting rooms, and which kinds
// of room have been placed (the grid's placed-room list).
class NestGrid {
public:
    virtual ~NestGrid() = default;
    virtual void BuildStartingRooms(bool fromSave) = 0;
    virtual bool HasNursery() const = 0;
    virtual bool HasGuardPost() const = 0;
    virtual bool HasSoldierBarracks() const = 0;
};

} // namespace myrmica
