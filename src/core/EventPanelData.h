#pragma once
#include <cstdint>

namespace myrmica {

// What the end-of-turn panel remembers between panels: the stores and the death total it last
// showed. One record per game, shared by the turn controller and the panel, saved with the game.
struct EventPanelData {
    std::int32_t carbonLastTurn = 0;
    std::int32_t protLastTurn = 0;
    std::int32_t carbonThisTurn = 0;
    std::int32_t protThisTurn = 0;
    bool firstTurn = true;
    std::int32_t tempDeadAnts = 0;

    template <class V>
    void VisitFields(V& v) {
        v("carbonLastTurn", carbonLastTurn);
        v("protLastTurn", protLastTurn);
        v("carbonThisTurn", carbonThisTurn);
        v("protThisTurn", protThisTurn);
        v("firstTurn", firstTurn);
        v("tempDeadAnts", tempDeadAnts);
    }

    bool operator==(const EventPanelData&) const = default;
};

} // namespace myrmica
