/*
 * Rewrites a stored type name by the first table rule whose test text occurs anywhere in it, and
 * returns it unchanged when none does.
 */
#include "persistence/legacy/DeserializationBinder.h"

#include "runtime/Log.h"

namespace myrmica {

namespace {

// The search resumes after the match in the source, so inserted text is never searched again:
// "BuildCell" becomes "OldBuildCell" once, though the result still contains "BuildCell". `from`
// must not be empty, or `at` would stop advancing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(from, at);
        out += text.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at);
        if (found == std::string_view::npos) return out;
        out += to;
        at = found + from.size();
    }
}

} // namespace

std::string DeserializationBinder::BindToType(std::string_view, std::string_view typeName) const {
    struct Rule {
        std::string_view test, from, to;
        bool routed; // a rival record, whose routing is logged
    };
    // Order matters when a name holds several test texts, since only one rule is applied.
    static constexpr Rule kRules[] = {
        {"TileContent", "TileContent", "Quorvel.Models.TileContent", false},
        {"EggLogic", "EggLogic", "Egg", false},
        {"BuildCell", "BuildCell", "OldBuildCell", false},
        {"Gamelogic.Grids", "Gamelogic.Grids.", "", false},
        {"SaveValues", "SaveValues", "Quorvel.Models.SaveValues", false},
        {"AIRoom", "AIRoom", "Quorvel.Models.AIRoom", true},
        {"AI", "AI", "Quorvel.Models.AI", true},
    };
    for (const Rule& rule : kRules) {
        if (typeName.find(rule.test) == std::string_view::npos) continue;
        std::string mapped = ReplaceAll(typeName, rule.from, rule.to);
        if (rule.routed && log_) log_->Message("AI routing: " + mapped);
        return mapped;
    }
    return std::string(typeName);
}

} // namespace myrmica
