/*
 * Fills the four stage labels with estimates worked out from the current drone count, and sets the
 * release button from the calendar. Both happen when the panel is enabled; CalculateOdds can also
 * run alone, which leaves the button as it was.
 */
#include "core/NestDronePanel.h"

#include <algorithm>

#include "core/PlayerColonyController.h"
#include "core/Turn.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
int Round(float v) { return rt::RoundToInt(v); }

std::string Span(int low, int high) { return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high); }
} // namespace

std::array<std::string, 4> NestDronePanel::Odds(int d) {
    const float drones = static_cast<float>(d);
    // Each stage works on the rounded bounds of the one before, so rounding carries forward: 10
    // drones give 7-8, then 1-5, then 0-2. The max holds small swarms at 0 once the extra drone is
    // taken off.
    const int a = Round(drones * 0.66f);
    const int b = Round(drones * 0.8f);
    const int c = std::max(0, rt::SaturatingAdd(Round(static_cast<float>(a) * 0.33f), -1));
    const int dd = std::max(0, rt::SaturatingAdd(Round(static_cast<float>(b) * 0.7f), -1));
    const int e = std::max(0, rt::SaturatingAdd(Round(static_cast<float>(c) * 0.16f), -1));
    const int f = std::max(0, rt::SaturatingAdd(Round(static_cast<float>(dd) * 0.6f), -1));
    return {std::to_string(d), Span(a, b), Span(c, dd), Span(e, f)};
}

void NestDronePanel::CalculateOdds() {
    const auto odds = Odds(PlayerColonyController::Instance(scene())->Drones());
    outcome_Stage1 = odds[0];
    outcome_Stage2 = odds[1];
    outcome_Stage3 = odds[2];
    outcome_Stage4 = odds[3];
}

void NestDronePanel::OnEnable() {
    rt::Scene& s = scene();
    const Season season = Turn::CurrentSeason(s);
    if (IsAutumnSeason(season) || IsWinterSeason(season)) releaseDronesButton = {false, "Button/WaitUntilSpring"};
    else releaseDronesButton = {true, "Button/Release Drones"};
    CalculateOdds();
}

} // namespace myrmica
