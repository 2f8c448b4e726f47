#pragma once
#include <cstdint>

namespace myrmica {

// Kinds of ant figure: the colony's own (Soldier, Drone, Worker) and the figures of a rival
// nest (standard to AICarpenter). The first seven are kept for their values only.
enum class AntRole : std::int32_t {
    Caregiver = 0,
    Forager = 1,
    Guard = 2,
    LarvaeCare = 3,
    Maintenace = 4,
    Farmer = 5,
    Undertaker = 6,
    Soldier = 7,
    Drone = 8,
    Worker = 9,
    standard = 10,
    AIFireAnt = 11,
    AIHoney = 12,
    AIDriver = 13,
    AICarpenter = 14,
};

} // namespace myrmica
