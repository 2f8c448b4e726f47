#pragma once
#include <string>

namespace rt {
class Scene;
}

namespace myrmica {

// The turn's event text: a random happening (most are only words, some change the colony), or
// while a drone swarm is under way its progress report; the rivals' news is appended.
class EventGenerator {
public:
    EventGenerator() = delete;

    // dStages: -1 for a random event, else the swarm report 0..4.
    static std::string GenerateEvent(rt::Scene& scene, int dStages, const std::string& eventOverride);
};

} // namespace myrmica
