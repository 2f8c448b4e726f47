/*
 * Moves the colony through a year held as a list of seasons, one entry per turn, with a zero-based
 * position in it. The queries read list and position from the colony, IncreaseTurn and Hibernate
 * move the position, and GenerateNewYear replaces the list. A colony must exist in the scene for
 * every call except RemoveNextTurnListener, because Colony dereferences the instance directly.
 */
#include "core/Turn.h"

#include "core/PlayerColonyController.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
PlayerColonyController& Colony(rt::Scene& scene) { return *PlayerColonyController::Instance(scene); }

// The wide signed index lets callers pass positions before the first turn or past the last without
// wrapping.
bool InCalendar(const PlayerColonyController& colony, long long index) {
    return index >= 0 && index < static_cast<long long>(colony.Seasons().size());
}
} // namespace

int Turn::CurrentTurn(rt::Scene& scene) { return Colony(scene).Turn(); }

Season Turn::CurrentSeason(rt::Scene& scene) {
    const PlayerColonyController& colony = Colony(scene);
    if (InCalendar(colony, colony.Turn())) return colony.Seasons()[static_cast<std::size_t>(colony.Turn())];
    scene.log().Error("Turn out of Seasonbounds");
    return Season::Summer;
}

bool Turn::IsItFirstTurn(rt::Scene& scene) { return Colony(scene).Turn() == 0; }

// With 9 seasons the last turn is 8. The sum is widened so that the largest int cannot overflow.
bool Turn::IsItLastTurn(rt::Scene& scene) {
    const PlayerColonyController& colony = Colony(scene);
    return static_cast<long long>(colony.Turn()) + 1 == static_cast<long long>(colony.Seasons().size());
}

bool Turn::IsItAutumn(rt::Scene& scene) { return IsAutumnSeason(CurrentSeason(scene)); }

bool Turn::IsItWinter(rt::Scene& scene) { return IsWinterSeason(CurrentSeason(scene)); }

// Listeners are called last, so they already see the new position and, after a year's end, the new
// calendar and year count.
void Turn::IncreaseTurn(rt::Scene& scene) {
    PlayerColonyController& colony = Colony(scene);
    if (IsItLastTurn(scene)) {
        colony.SetTurn(0);
        GenerateNewYear(scene);
        colony.SetYearCounter(rt::SaturatingAdd(colony.YearCounter(), 1));
    } else {
        colony.SetTurn(rt::SaturatingAdd(colony.Turn(), 1));
    }
    colony.OnNextTurn().Invoke();
}

// Only the position changes and no listener is called; the next IncreaseTurn then starts the new
// year.
void Turn::Hibernate(rt::Scene& scene) {
    PlayerColonyController& colony = Colony(scene);
    colony.SetTurn(static_cast<int>(colony.Seasons().size()) - 1);
}

void Turn::GenerateNewYear(rt::Scene& scene) {
    rt::Random& random = scene.random();
    const int spring = random.Between(2, 4);
    const int summer = random.Between(2, 4);
    const int autumn = random.Between(2, 4);
    const int winter = random.Between(3, 6);
    const int lengths[4] = {spring, summer, autumn, winter};

    std::vector<Season> calendar;
    std::string line;
    // Each quarter owns three consecutive Season values: opening, middle and closing. A spring of
    // 2 turns gives 0, 2 and one of 4 gives 0, 1, 1, 2, so a length below 2 would still take two
    // turns.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int n = lengths[quarter];
        calendar.push_back(static_cast<Season>(3 * quarter));
        for (int i = 0; i < n - 2; ++i) calendar.push_back(static_cast<Season>(3 * quarter + 1));
        calendar.push_back(static_cast<Season>(3 * quarter + 2));
    }
    for (Season s : calendar) {
        line += ' ';
        line += SeasonName(s);
    }
    scene.log().Message("Year length: " + std::to_string(calendar.size()) + line);
    Colony(scene).SetSeasons(std::move(calendar));
}

std::string Turn::GetCurrentSeasonName(rt::Scene& scene) { return std::string(SeasonTermKey(CurrentSeason(scene))); }

std::array<int, 6> Turn::GenerateSeasonBar(rt::Scene& scene) {
    const PlayerColonyController& colony = Colony(scene);
    std::array<int, 6> bar{};
    const long long turn = colony.Turn();
    // Turn 0 has no earlier entry in the list, so slot 0 gets the winter sprite directly.
    if (turn == 0) {
        bar[0] = 3;
        return bar;
    }
    // Slot i stands for turn - 1 + i. On turn 7 of a 9-turn year, slots 0 to 2 show turns 6 to 8
    // and the rest stay 0.
    for (int i = 0; i < 6 && turn - 1 + i < static_cast<long long>(colony.Seasons().size()); ++i) {
        const long long index = turn - 1 + i;
        if (!InCalendar(colony, index)) continue;
        const Season s = colony.Seasons()[static_cast<std::size_t>(index)];
        if (IsWinterSeason(s)) bar[static_cast<std::size_t>(i)] = 3;
        else if (IsAutumnSeason(s)) bar[static_cast<std::size_t>(i)] = 2;
    }
    return bar;
}

void Turn::AddNextTurnListener(rt::Scene& scene, const void* key, MulticastEvent<>::Handler listener) {
    Colony(scene).OnNextTurn().AddListener(key, std::move(listener));
}

// Looks the colony up with a null check instead of through Colony, since it may already be gone
// when a listener is removed.
void Turn::RemoveNextTurnListener(rt::Scene& scene, const void* key) {
    if (scene.IsQuitting()) return;
    if (auto* colony = scene.Instance<PlayerColonyController>()) colony->OnNextTurn().RemoveListener(key);
}

} // namespace myrmica
