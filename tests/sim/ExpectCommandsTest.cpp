// A script's expectations: each line that holds passes quietly, each that does not is refused
// with what was found beside what was expected, and none changes the game.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "support/SimPlay.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

using testsupport::Play;
using testsupport::SeenAllTutorials;
using testsupport::TempFolder;

// Joins every case into one script, plays it once, and sorts the reported errors by script line so
// that each case is checked against what its own line produced. The cases therefore share one game
// and their order counts: what a line finds depends on the three setup lines and on the cases
// before it.
TEST(ExpectCommands, HoldQuietlyOrSayWhatWasFound) {
    struct Case {
        const char* line;
        // A text ending in a newline must match the whole error; one without it is only the start
        // of the error, for a message whose tail is not spelled out here.
        const char* error; // empty: the expectation holds
    };
    const Case cases[] = {
        {"expect save playerColony.workerAnts = 45", ""},
        {"expect save playerColony.workerAnts = 44", "refused: save playerColony.workerAnts is 45, expected 44\n"},
        {"expect save playerColony.workerAnts = w + 2 * (3 - 4)",
         "refused: save playerColony.workerAnts is 45, expected w + 2 * (3 - 4) (43)\n"},
        {"expect save playerColony.workerAnts >= w", ""},
        {"expect save playerColony.workerAnts < w", "refused: save playerColony.workerAnts is 45, expected below w (45)\n"},
        {"expect save tileList[17*15+8].tileState = Home", ""},
        {"expect save tileList[17*15+8].tileState = Forbidden", "refused: save tileList[263].tileState is 19 (Home), expected Forbidden\n"},
        {"expect save tileList[*].winterstate = None", ""},
        {"expect save tileList[*].workersOnTile = 1", "refused: save tileList[0].workersOnTile is 0, expected 1 (and 526 more of 527)\n"},
        {"expect save tileList[527].chd = 0", "refused: the save's tileList holds 527, not 528\n"},
        {"expect save playerColony.hive = 1", "refused: the save has no playerColony.hive\n"},
        {"expect save gameWon = false", ""},
        {"expect save playerColony = 1", "malformed: save playerColony: it is a list or a record, not one value\n"},
        {"expect save playerColony.workerAnts ~ 1", "malformed: ~ is no comparison (= != < <= > >= ^=)\n"},
        {"expect ui screen = nest", ""},
        {"expect ui popup = null", ""},
        {"expect ui SeasonsBar.seasonText text ^= \"Season/\"", ""},
        {"expect ui SeasonsBar.seasonText text = Season/Spring  # a comment",
         "refused: ui SeasonsBar.seasonText text is \"Season/MidSpring, Description/Year: 1\", expected \"Season/Spring\"\n"},
        {"expect ui EventPanelHandler.endTurnButton shown = false",
         "refused: ui EventPanelHandler.endTurnButton shown is true, expected false\n"},
        {"expect ui Nowhere.button shown = true", "refused: the ui shows no control Nowhere.button\n"},
        {"expect log \"message: Turn: 0/\"", ""},
        {"expect log \"Game started\"",
         "refused: none of the 2 log lines since \"next-turn\" (line 2) contains \"Game started\"; the last is "},
        {"expect no log \"Game started\"", ""},
        {"expect log count \"Game started\" = 1", ""},
        {"expect log count \"Turn: \" > 1", "refused: the count of log lines with \"Turn: \" is 1, expected above 1\n"},
        {"expect refused \"is not shown\" next-turn", ""},
        {"expect refused \"no map\" next-turn",
         "refused: \"next-turn\" was refused for \"ActionBar.nextTurnButton is not shown\", expected for \"no map\"\n"},
        {"expect refused \"x\" end-turn", "refused: \"end-turn\" was done, expected a refusal for \"x\"\n"},
    };
    // One game for all: a new colony of 45 workers with seed 5, one turn played, then each line
    // under test (none changes the game but the last, whose end-turn goes through).
    std::string script = "new-game workers=45\nnext-turn\nlet w = save playerColony.workerAnts\n";
    constexpr int kFirstLine = 4;
    for (const Case& c : cases) script += std::string(c.line) + "\n";
    TempFolder folder;
    SeenAllTutorials(folder);
    // The table expects ui texts as term keys such as Season/MidSpring, which goes with "keys"
    // here.
    const auto played = Play(script, folder.path(), 5, "keys");
    std::map<int, std::string> errors; // by line, without the "line N: "
    std::istringstream lines(played.err);
    for (std::string l; std::getline(lines, l);) {
        // The first ": " ends the line number; later ones belong to the message, as in "malformed:
        // save playerColony: it is...".
        const std::size_t colon = l.find(": ");
        ASSERT_TRUE(l.starts_with("line ") && colon != std::string::npos) << l;
        errors[std::stoi(l.substr(5, colon - 5))] = l.substr(colon + 2) + "\n";
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A line that reported nothing has no entry, and the lookup then gives the empty string
        // that a holding expectation wants.
        const std::string error = errors[kFirstLine + static_cast<int>(i)];
        // Empty needs the exact comparison as well: any error starts with the empty string, so the
        // prefix check would pass them all.
        if (std::string(c.error).ends_with('\n') || std::string(c.error).empty()) EXPECT_EQ(error, c.error) << c.line;
        else EXPECT_TRUE(error.starts_with(c.error)) << c.line << "\n" << error;
    }
}

// An expectation changes nothing: the same game with and without them saves the same record.
TEST(ExpectCommands, LeaveTheGameAsItWas) {
    // Separate folders keep the files of one play out of the other.
    TempFolder plain, checked;
    SeenAllTutorials(plain);
    SeenAllTutorials(checked);
    const std::string orders = "new-game workers=45\nnext-turn\n";
    // With the same orders and seed, the test above finds 45 workers and the nest screen, so the
    // first two of these are refused.
    const std::string expectations = "expect save playerColony.workerAnts = 1\nexpect ui screen = map\nexpect log \"x\"\n"
                                     "let w = save playerColony.workerAnts\n";
    const auto a = Play(orders + "dump save\ndump ui\ndump log\n", plain.path(), 5, "keys");
    const auto b = Play(orders + expectations + "dump save\ndump ui\ndump log\n", checked.path(), 5, "keys");
    // Status 2 shows that refusals did occur in this play, so the comparison below covers failing
    // expectations.
    EXPECT_EQ(b.status, 2);
    // Equal output also means the refusals did not stop the script before its three dumps, nor add
    // anything to the dumped log.
    EXPECT_EQ(a.out, b.out);
}

} // namespace
} // namespace myrmica::sim
