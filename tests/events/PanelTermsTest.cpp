/*
 * Loads the localization table from the source data folder, gathers the panel keys, the season
 * terms and the event image captions into one list, and looks each of them up in English. A key
 * whose text comes back empty fails under its own name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Season.h"
#include "events/EventImageHandler.h"
#include "runtime/Localization.h"
#include "runtime/Log.h"

namespace myrmica {
namespace {

// Every text the bars, the end-of-turn panel and the end screens look up is in the game's
// table, so that no player ever sees a bare key.
TEST(PanelTerms, AreAllInTheTable) {
    rt::Localization table;
    rt::Log log;
    // Stops the test here if the file does not load; otherwise each key below would be reported
    // and hide the one real cause.
    ASSERT_TRUE(table.LoadFile(std::string(MYRMICA_SOURCE_DATA_DIR) + "/localization.csv", &log));
    std::vector<std::string> keys = {
        "Season/Season_term",
        "Description/Year",
        "Ants/Ant",
        "Ants/Ant_plural",
        "EventPanel/StorageChanged",
        "EventPanel/StorageUnchanged",
        "EventPanel/died_singular",
        "EventPanel/died_plural",
        "EventPanel/Continue",
        "EventMainEvent/HibernationEnded",
        "ConstructionEvent/NewRoomBuilt",
        "ConstructionEvent/UnderConstruction",
        "ConstructionEvent/ConstructionNoEvent",
        "ConstructionEvent/NewOutpost",
        "ConstructionEvent/OutpostUpgrade",
        "ConstructionEvent/NewExpansion",
        "WinScreen/Title",
        "WinScreen/Text",
        "WinScreen/Continue",
        "EndScreen/Score",
        "EndScreen/BackToMenu",
        "EndScreen/Back",
        "Menu/HighScores",
        "Menu/Statistics",
        "ScoreBoard/Title",
        "Stats/Title",
        "Stats/Workers",
        "Stats/Soldiers",
        "Stats/Drones",
        "Stats/CHD",
        "Stats/Prot",
        "Points",
        "Tile/Empty",
    };
    // These keys come from the game's own code, so a new season or caption is covered by itself,
    // while the literals above are kept up by hand.
    for (int s = 0; s < kSeasonCount; ++s) keys.emplace_back(SeasonTermKey(static_cast<Season>(s)));
    for (std::string_view key : EventImageHandler::kCaptionKeys) keys.emplace_back(key);
    for (const std::string& key : keys) EXPECT_FALSE(table.RawText(key, "en").empty()) << key;
}

} // namespace
} // namespace myrmica
