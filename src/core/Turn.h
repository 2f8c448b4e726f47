#pragma once
#include <array>
#include <string>

#include "core/MulticastEvent.h"
#include "core/Season.h"

namespace rt {
class Scene;
}

namespace myrmica {

// The calendar. It keeps no state of its own: this year's seasons, the position in them and the
// count of finished years are fields of the colony record, so they are saved with it. Every
// operation therefore takes the scene whose colony it reads and writes.
class Turn {
public:
    Turn() = delete;

    static int CurrentTurn(rt::Scene& scene);
    // The season of the current turn; a position beyond the calendar (a damaged save) logs an
    // error and reads as summer.
    static Season CurrentSeason(rt::Scene& scene);
    static bool IsItFirstTurn(rt::Scene& scene);
    static bool IsItLastTurn(rt::Scene& scene);
    static bool IsItAutumn(rt::Scene& scene);
    static bool IsItWinter(rt::Scene& scene);

    // Moves on one turn; from the last turn of a year into the first of a newly drawn year.
    // Raises OnNextTurn afterwards.
    static void IncreaseTurn(rt::Scene& scene);
    // Jumps to the last turn of the year.
    static void Hibernate(rt::Scene& scene);
    // Draws this year's lengths of spring, summer, autumn (2 to 4 turns each) and winter
    // (3 to 6) and lays out the calendar; position and year count stay.
    static void GenerateNewYear(rt::Scene& scene);

    // The current season's term key ("Season/MidSpring"), for the interface to translate.
    static std::string GetCurrentSeasonName(rt::Scene& scene);
    // Sprite indexes for the six slots of the season bar (0 plain, 2 autumn, 3 winter), from the
    // previous turn on, never looking into the next year.
    static std::array<int, 6> GenerateSeasonBar(rt::Scene& scene);

    // The calendar's notification, kept with the colony (see PlayerColonyController).
    static void AddNextTurnListener(rt::Scene& scene, const void* key, MulticastEvent<>::Handler listener);
    // Safe while the scene is torn down.
    static void RemoveNextTurnListener(rt::Scene& scene, const void* key);
};

} // namespace myrmica
