/*
 * Turns a strength share into coloured, translated menu text: For picks the band and Compose joins
 * the pieces.
 */
#include "combat/OutcomeBands.h"

#include "core/Terms.h"

namespace myrmica {

namespace {
constexpr std::string_view kClose = "</color>";
std::string Compose(rt::Scene& scene, OutcomeBand band) { return std::string(band.prefix) + Term(scene, band.term) + std::string(kClose); }
} // namespace

// Limits are inclusive and tested in rising order, so the first match wins: 0.5 fails 0.38 and
// 0.45, passes 0.52 and reads Indecisive.
OutcomeBand OutcomeBands::For(float share) {
    if (share <= 0.38f) return {"<color=red>", "Description/SureDefeat"};
    if (share <= 0.45f) return {"<color=red> ", "Description/LikelyDefeat"};
    if (share <= 0.52f) return {"<color=orange> ", "Description/Indecisive"};
    if (share <= 0.59f) return {"<color=green>", "Description/LikelyVictory"};
    return {"<color=green>", "Description/SureVictory"};
}

std::string OutcomeBands::Text(rt::Scene& scene, float share) { return Compose(scene, For(share)); }

std::string OutcomeBands::NotEnoughSoldiers(rt::Scene& scene) { return Compose(scene, {"<color=red> ", "Description/SureDefeat"}); }

} // namespace myrmica
