#pragma once
#include <cstdint>
#include <string>

namespace myrmica {

// Where a map tile stands in its life; stored in the save file as the number.
enum class TileState : std::int32_t {
    Forbidden = 0,
    Undiscovered = 1,
    HasEnemy = 2,
    HasFood = 3,
    Harvesting = 4,
    Fighting = 5,
    Discovering = 6,
    Depleted = 7,
    HasLost = 8,
    Returning = 9,
    Scouting = 10,
    AINestDestroyed = 11,
    AINest = 12,
    AINestrevealed = 13,
    AINestexplored = 14,
    AINestFight = 15,
    AINestReturning = 16,
    ScaringAway = 17,
    Capturing = 18,
    Home = 19,
    Outpost = 20,
    OutpostConstruction = 21,
    OutpostDeconstruction = 22,
    OutpostUpgrading = 23,
};

// The value's name as written in log lines ("AINestexplored"); a number outside the
// enumeration (a damaged save) is written as that number.
std::string TileStateName(TileState state);

// The three states of a rival nest that the player may know about.
inline bool IsRivalNestState(TileState s) {
    return s == TileState::AINest || s == TileState::AINestrevealed || s == TileState::AINestexplored;
}

} // namespace myrmica
