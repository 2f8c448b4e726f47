/*
 * Compile-time strings without logic, so that an event name is spelled in one place. The spelling
 * follows no pattern and can't be worked out from the constant: SaveError holds "Showed Saving".
 */
#pragma once
#include <string_view>

namespace myrmica::Constants {

// Names of the analytics events.
struct AnalyticsEvents {
    static constexpr std::string_view Win = "win";
    static constexpr std::string_view GameOver = "gameOver";
    static constexpr std::string_view RoomBuilt = "room built";
    static constexpr std::string_view SaveError = "Showed Saving";
    // Case varies between the AI names too, "aierror" beside "aiDroneerror", so use the constants.
    static constexpr std::string_view AIError = "aierror";
    static constexpr std::string_view AIDroneError = "aiDroneerror";
    static constexpr std::string_view AINestNull = "AINestNullOnCreate";
    static constexpr std::string_view AINotFound = "AInotFoundinReceiver";
    static constexpr std::string_view AINestError = "AINestError";
    static constexpr std::string_view FightPopupError = "ST null in FightPopUp";
    static constexpr std::string_view HarvestPopupError = "ST null in HarvestPopUp";
};

} // namespace myrmica::Constants
