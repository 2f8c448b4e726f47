#pragma once
#include <string>

namespace myrmica {

// What the turn needs of the random events (EventGenerator): the turn's event text, which may
// change the colony. dStages: -1 for a random event, else the drone swarm's report 0..4; the
// rivals' news is appended.
class TurnEvents {
public:
    virtual ~TurnEvents() = default;
    virtual std::string GenerateEvent(int dStages, const std::string& eventOverride) = 0;
};

} // namespace myrmica
