/*
 * Compile-time strings only; the two save names differ, so one never matches the other.
 */
#pragma once
#include <string_view>

namespace myrmica::Constants {

struct GenericNames {
    static constexpr std::string_view ScoutingIconName = "ScoutedCHD";
    static constexpr std::string_view OldSaveName = "saveGame24.gd";
    static constexpr std::string_view CurrentSaveName = "ant.nest";
};

} // namespace myrmica::Constants
