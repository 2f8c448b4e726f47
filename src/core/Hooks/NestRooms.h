#pragma once

namespace myrmica {

// What the turn needs of the room controller (BuildLogic).
class NestRooms {
public:
    virtual ~NestRooms() = default;
    // The per-turn work of every finished room (farms, cemetery, maintenance room, ...).
    virtual void RoomEffects() = 0;
    // Constructions advance one turn; finished ones are placed.
    virtual void RoomAndADDonProgress() = 0;
    virtual bool AreRoomsinConstruction() const = 0;
};

} // namespace myrmica
