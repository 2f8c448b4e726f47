#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "map/GridBuilder.h"
#include "map/Tile.h"
#include "map/TileTextUpdater.h"
#include "runtime/serial/JsonTree.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "sim/UiDump.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

// What the player sees: the shown controls of a "dump ui" with their texts.
std::map<std::string, std::string> ShownTexts(const std::string& dump) {
    rt::serial::JsonTree tree;
    EXPECT_TRUE(tree.Parse(dump)) << tree.error();
    std::map<std::string, std::string> shown;
    const rt::serial::JsonNode& root = tree.root();
    for (std::size_t i = 0; i < root.Size(); ++i) {
        if (root.MemberKey(i) != "controls") {
            shown[std::string(root.MemberKey(i))] = std::string(root.MemberValue(i).IsString() ? root.MemberValue(i).Text() : "");
            continue;
        }
        const rt::serial::JsonNode& controls = root.MemberValue(i);
        for (std::size_t c = 0; c < controls.Size(); ++c) {
            const rt::serial::JsonNode& control = controls.MemberValue(c);
            bool isShown = false;
            std::string text;
            for (std::size_t f = 0; f < control.Size(); ++f) {
                if (control.MemberKey(f) == "shown") isShown = control.MemberValue(f).BoolValue();
                if (control.MemberKey(f) == "text") text = std::string(control.MemberValue(f).Text());
            }
            if (isShown) shown[std::string(controls.MemberKey(c))] = text;
        }
    }
    return shown;
}

// Every text the German player sees reads the same for the player who switched to German.
void ExpectSameScreen(Driver& switched, Driver& fresh, const std::string& where) {
    const auto seen = ShownTexts(DumpUi(switched.scene()));
    const auto expected = ShownTexts(DumpUi(fresh.scene()));
    for (const auto& [control, text] : expected) {
        const auto it = seen.find(control);
        EXPECT_TRUE(it != seen.end() && it->second == text)
            << where << ": " << control << " reads \"" << (it == seen.end() ? "(hidden)" : it->second) << "\", a German start reads \""
            << text << "\"";
    }
    EXPECT_EQ(seen.size(), expected.size()) << where;
}

struct Script {
    const char* script;
    std::uint64_t seed;
};

class LanguageSwitch : public ::testing::TestWithParam<Script> {};

// A scenario script is played side by side in English and in German; every third turn the
// English player switches to German through the language panel, and then every text on the
// screen must read as it does for the player who played in German from the start.
TEST_P(LanguageSwitch, LeavesTheScreenAsAFreshStartInThatLanguage) {
    const Script& s = GetParam();
    std::ifstream in(std::filesystem::path(MYRMICA_TEST_FIXTURES) / "scenarios" / s.script);
    testsupport::Session english(s.seed, "en"), german(s.seed, "de");
    int turn = 0;
    for (std::string line; std::getline(in, line);) {
        english.Run(line);
        german.Run(line);
        if (line.rfind("end-turn", 0) != 0 || ++turn % 3 != 1) continue;
        english.Run("open LanguagePanel");
        english.Run("press de_Button");
        english.Run("close");
        ExpectSameScreen(english.driver, german.driver, std::string(s.script) + " after turn " + std::to_string(turn));
        english.Run("open LanguagePanel");
        english.Run("press en_Button");
        english.Run("close");
    }
}

// The map's tiles are no controls of a panel: their content names follow the language too; and
// so do the lines the closed end-of-turn panel keeps for the next turn.
TEST(LanguageSwitch, TilesAndTheNextPanelFollowTheNewLanguage) {
    testsupport::Session english(5, "en"), german(5, "de");
    // Explorers map tiles beside home, which then name what they hold; one is harvested, one
    // farther out explored: both show what goes on there.
    for (const char* line :
         {"new-game workers=80", "map", "tap 16 8", "press sendWorkers", "tap 17 8", "press sendWorkers", "tap 13 8", "press sendWorkers",
          "nest", "next-turn", "end-turn", "map", "tap 17 8", "press sendWorkersButton", "tap 19 8", "press sendWorkers", "nest"}) {
        english.Run(line);
        german.Run(line);
    }
    english.Run("open LanguagePanel");
    english.Run("press de_Button");
    english.Run("close");
    english.Run("map");
    german.Run("map");
    EXPECT_TRUE(english.err.str().empty()) << english.err.str();
    const GridBuilder* switched = GridBuilder::instance(english.driver.scene());
    const GridBuilder* fresh = GridBuilder::instance(german.driver.scene());
    ASSERT_TRUE(switched && fresh);
    // Content names are kept as English keys, status texts as they were shown: both must read
    // as the German player's.
    int named = 0, statuses = 0;
    for (std::size_t i = 0; i < fresh->cellList.size(); ++i) {
        const TileTextUpdater* a = switched->TileAt(i)->tileTextUpdater();
        const TileTextUpdater* b = fresh->TileAt(i)->tileTextUpdater();
        if (!b->TextShown() || b->ShownText().empty()) continue;
        ++(TileTextUpdater::ContentTermKey(fresh->TileAt(i)->TileText()).empty() ? statuses : named);
        EXPECT_EQ(a->ShownText(), b->ShownText()) << fresh->TileAt(i)->name();
    }
    EXPECT_GT(named, 0) << "no tile near home shows what it holds";
    EXPECT_GT(statuses, 0) << "no tile near home shows a status";

    // The next end-of-turn panel reads as the German player's, the lines it kept while closed
    // included.
    for (const char* line : {"nest", "next-turn"}) {
        english.Run(line);
        german.Run(line);
    }
    ExpectSameScreen(english.driver, german.driver, "the next panel");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LanguageSwitch,
                         ::testing::Values(Script{"colony.txt", 5}, Script{"map.txt", 5}, Script{"fight.txt", 5},
                                           Script{"nest.txt", 30333}));

} // namespace
} // namespace myrmica::sim
