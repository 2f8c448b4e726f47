#pragma once

namespace myrmica {

// What the turn needs of the map controller (MapLogic): settle the map's share of a turn,
// reset it at the year's end, and tell how many of the colony's ants spent the turn out there.
class MapTurn {
public:
    virtual ~MapTurn() = default;
    virtual void MasterTurn() = 0;
    // With hibernate set, ants still on tiles outside outposts die and become corpses.
    virtual void WinterReset(bool hibernate) = 0;
    // The colony's workers and soldiers counted on tiles by the last MasterTurn.
    virtual int WorkersOnTile() const = 0;
    virtual int SoldiersOnTile() const = 0;
    // Whether any tile is an outpost in any of its states (a lonely colony lives on there).
    virtual bool HasOutpost() const = 0;
};

} // namespace myrmica
