/*
 * Loads saves in the older release's binary format into the current game and checks the result.
 * Good files go into a temporary folder and through SaveLoad, and the scene is compared with a
 * JSON file of expected values. Faulty ones, cut or altered from a good file or assembled record
 * by record, must be refused with a reason and set aside. Further tests settle which of two save
 * files is read, what the main menu offers, and whether a migrated game can be played on and
 * saved.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "SaveWorld.h"
#include "core/Terms.h"
#include "persistence/SaveValues.h"
#include "persistence/legacy/LegacySaveValues.h"
#include "persistence/legacy/OldBuildCell.h"
#include "runtime/serial/JsonTree.h"
#include "runtime/serial/RecordReader.h"
#include "support/NrbfWriter.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"
#include "ui/GUILink.h"

namespace myrmica::testing {
namespace {

using rt::serial::JsonNode;
using testsupport::NrbfWriter;
using testsupport::TempFolder;

// The older release's saves written by tests/fixtures/legacy/LegacySaves.cs, and what it put in
// each, field by field.
constexpr const char* kFixtures[] = {"early", "late", "constructions", "empty-names", "rivals"};

// Binary mode keeps the bytes untranslated. A fatal assertion needs a void function, so a missing
// fixture is reported by EXPECT and the caller goes on with whatever was read, which is nothing.
std::string FixtureFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(MYRMICA_TEST_FIXTURES) / "legacy" / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Searches the members in order. On a missing key it records a failure and returns the whole
// object, so the caller still has a valid reference and the test can run on to its other checks.
const JsonNode& Member(const JsonNode& object, std::string_view key) {
    for (std::size_t i = 0; i < object.Size(); ++i)
        if (object.MemberKey(i) == key) return object.MemberValue(i);
    ADD_FAILURE() << "no " << key;
    return object;
}

// Reads one top-level member of the expected JSON into a value of type T, which begins
// value-initialised, so whatever the JSON does not set keeps its default.
template <class T>
T Expected(const JsonNode& root, std::string_view key) {
    T value{};
    rt::serial::ReadValue(Member(root, key), value);
    return value;
}

// An empty name is replaced by the coordinate only when fromPoint is set: the point (7, 2) becomes
// "7 2". A name that is present wins over the point.
std::string CellName(const OldBuildCell& cell, bool fromPoint) {
    return fromPoint && cell.name.empty() ? std::to_string(cell.mbPoint.x) + " " + std::to_string(cell.mbPoint.y) : cell.name;
}

TEST(LegacySave, EachFixtureMigratesToTheGameTheOlderReleaseSaved) {
    for (const std::string name : kFixtures) {
        SCOPED_TRACE(name);
        TempFolder folder;
        folder.Write("saveGame24.gd", FixtureFile(name + ".gd"));
        rt::serial::JsonTree expected;
        ASSERT_TRUE(expected.Parse(FixtureFile(name + ".expected.json")));
        const JsonNode& root = expected.root();

        GameSceneWorld w(folder.path());
        // What a colony played before held: the migration starts from a fresh record.
        PlayerColony before = w.colony().Colony();
        // Values that differ from a fresh record's, so anything that survives the load shows up in
        // the comparisons below.
        before.nestHealthFactor = 0.6;
        before.NM_hibernate = true;
        before.aiStartCount = 3;
        before.seasons = {Season::Summer, Season::LateWinter};
        w.colony().SetPlayerColony(before);

        ASSERT_TRUE(SaveLoad::Load(w.scene));
        EXPECT_TRUE(w.scene.log().Contains("Savefile migrated"));

        // The colony: the older file's top-level numbers carry the colony's field names; what
        // it did not hold keeps the fresh record's values.
        PlayerColony colony;
        // Filled from the JSON on top of a default-constructed record, which makes the one
        // comparison below cover both the migrated fields and the ones the older file lacks.
        rt::serial::ReadValue(root, colony);
        EXPECT_EQ(w.colony().Colony(), colony);
        EXPECT_EQ(w.colony().Colony().nestHealthFactor, 1.0);
        EXPECT_FALSE(w.colony().Colony().NM_hibernate);
        EXPECT_EQ(w.colony().Colony().aiStartCount, 0);
        EXPECT_EQ(w.colony().Colony().seasons, PlayerColony::DefaultCalendar());

        const auto tiles = Expected<std::vector<TileContent>>(root, "tileList");
        // The sizes are settled first, because the loop indexes both lists by the same position.
        ASSERT_EQ(tiles.size(), w.map().cellList.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) ASSERT_EQ(w.map().TileAt(i)->Content(), tiles[i]) << "tile " << i;

        EXPECT_EQ(w.logic().eggLine, Expected<std::vector<Egg>>(root, "eggline"));
        EXPECT_EQ(w.logic().gameWon, Member(root, "gameWon").BoolValue());
        EXPECT_EQ(*w.logic().EventData, Expected<EventPanelData>(root, "eventData"));

        // Constructions under way without a name are named by their coordinate.
        EXPECT_EQ(w.rooms().roomCounter, Expected<std::int32_t>(root, "roomCounter"));
        const auto sites = Expected<std::vector<OldBuildCell>>(root, "roomsWithCounter");
        ASSERT_EQ(w.rooms().roomsWithCounter.size(), sites.size());
        for (std::size_t i = 0; i < sites.size(); ++i) {
            const BuildCell& got = w.rooms().roomsWithCounter[i];
            const OldBuildCell& s = sites[i];
            // The coordinate stands in for an empty name only while turns remain. A site with
            // turnsUntilFinished of 0 and no name is expected to keep its empty name.
            EXPECT_EQ(std::tuple(got.isObstacle, got.roomType, got.turnsUntilFinished, got.isActive, got.name),
                      std::tuple(s.isObstacle, s.roomType, s.turnsUntilFinished, s.isActive, CellName(s, s.turnsUntilFinished >= 1)));
        }
        // Placed cells: all but the starting rooms, which the start of the game places.
        std::set<std::pair<std::string, RoomType>> placed, wanted;
        // Sets of name and kind, so neither the order of the placed cells nor a repeated entry
        // affects the comparison; the next test counts the starting rooms separately.
        for (const BuildCell& cell : w.nest().MBs) placed.emplace(cell.name, cell.roomType);
        for (const OldBuildCell& cell : Expected<std::vector<OldBuildCell>>(root, "MBs"))
            if (const std::string n = CellName(cell, true); n != "6 3" && n != "6 4") wanted.emplace(n, cell.roomType);
        EXPECT_EQ(placed, wanted);

        // Loading alone must not write a save in the current format either, so the folder holds
        // just the one file.
        EXPECT_EQ(folder.Files(), std::vector<std::string>{"saveGame24.gd"}) << "the older file stays";
        EXPECT_EQ(w.Errors(), std::vector<std::string>{});
    }
}

TEST(LegacySave, RecordsWithoutNamesAreNamedByTheirCoordinate) {
    TempFolder folder;
    folder.Write("saveGame24.gd", FixtureFile("empty-names.gd"));
    GameSceneWorld w(folder.path());
    ASSERT_TRUE(SaveLoad::Load(w.scene));
    const auto& sites = w.rooms().roomsWithCounter;
    ASSERT_EQ(sites.size(), 3u);
    // The middle site has no stored name; point (7, 2) gives "7 2", with its kind and its three
    // remaining turns unchanged.
    EXPECT_EQ(std::tuple(sites[1].name, sites[1].roomType, sites[1].turnsUntilFinished), std::tuple("7 2", RoomType::guardpost, 3));
    std::set<std::string> placed;
    for (const BuildCell& cell : w.nest().MBs) placed.insert(cell.name);
    EXPECT_EQ(placed, (std::set<std::string>{"5 3", "7 4", "5 4"})) << "the cells named \"6 3\" and \"6 4\" are not placed by the loader";

    // The game's start places the starting rooms, once each.
    GameSceneWorld started(folder.path());
    // A second world on the same folder, this time started with loading on. A starting room placed
    // by both the loader and the start would be counted twice below.
    started.logic().StartGame(true);
    for (const char* start : {"6 3", "6 4"})
        EXPECT_EQ(std::count_if(started.nest().MBs.begin(), started.nest().MBs.end(), [&](const BuildCell& c) { return c.name == start; }),
                  1)
            << start;
}

TEST(LegacySave, WithBothFilesOnlyTheCurrentSaveIsReadAndGameOverDeletesBoth) {
    TempFolder folder;
    {
        // The inner scope ends this world before the next one opens the same folder.
        GameSceneWorld w(folder.path());
        w.logic().StartGame(false);
        w.colony().SetScore(777);
        w.logic().Save();
    }
    // Written after the current save, so both files lie side by side when the second world starts.
    folder.Write("saveGame24.gd", FixtureFile("late.gd"));
    GameSceneWorld w(folder.path());
    w.logic().StartGame(true);
    // The score set in the first world shows which file was read. The log checks below add that
    // the older one was not even decoded, as its rival list would have left a routing line.
    EXPECT_EQ(w.colony().Score(), 777);
    EXPECT_FALSE(w.scene.log().Contains("Savefile migrated"));
    EXPECT_FALSE(w.scene.log().Contains("AI routing: System.Collections.Generic.List`1[[Quorvel.Models.AI"));
    EXPECT_EQ(folder.Read("saveGame24.gd"), FixtureFile("late.gd"));

    // Ending the game must remove both files; others in the folder may stay.
    w.logic().GameOverScreen(0);
    for (const std::string& file : folder.Files()) EXPECT_TRUE(file != "ant.nest" && file != "saveGame24.gd") << file;
}

// Two JSON values with the same members in the same order and the same leaves.
bool SameJson(const JsonNode& a, const JsonNode& b) {
    // Kind and size are compared first, so the loops below can index b by the positions of a.
    // Leaves other than booleans are compared by their text.
    if (a.kind() != b.kind() || a.Size() != b.Size()) return false;
    if (a.IsObject()) {
        for (std::size_t i = 0; i < a.Size(); ++i)
            if (a.MemberKey(i) != b.MemberKey(i) || !SameJson(a.MemberValue(i), b.MemberValue(i))) return false;
        return true;
    }
    if (a.IsArray()) {
        for (std::size_t i = 0; i < a.Size(); ++i)
            if (!SameJson(a.Element(i), b.Element(i))) return false;
        return true;
    }
    return a.IsBool() ? a.BoolValue() == b.BoolValue() : a.Text() == b.Text();
}

TEST(LegacySave, TheRivalColoniesAreReadWithEveryMember) {
    for (const std::string name : {"rivals", "early"}) {
        SCOPED_TRACE(name);
        LegacySaveValues legacy;
        std::string problem;
        ASSERT_TRUE(LegacySaveValues::Read(FixtureFile(name + ".gd"), nullptr, legacy, problem)) << problem;
        rt::serial::JsonTree expected, read;
        ASSERT_TRUE(expected.Parse(FixtureFile(name + ".expected.json")));
        // The rival colonies arrive as JSON text. Parsing it and comparing trees keeps layout
        // differences between the two texts from mattering.
        ASSERT_TRUE(read.Parse(legacy.activeAI)) << legacy.activeAI;
        EXPECT_TRUE(SameJson(read.root(), Member(expected.root(), "activeAI"))) << legacy.activeAI;
    }
}

TEST(LegacySave, TheTypeNameMappingRoutesRivalRecords) {
    TempFolder folder;
    folder.Write("saveGame24.gd", FixtureFile("rivals.gd"));
    GameSceneWorld w(folder.path());
    ASSERT_TRUE(SaveLoad::Load(w.scene));
    // Four names are expected in the log: the list type and the element type, for the rivals and
    // for their rooms. The list names carry the full assembly details of their element type, so
    // the mapping has to see past these.
    for (const char* routed : {"AI routing: System.Collections.Generic.List`1[[Quorvel.Models.AI, LegacySaves, Version=2.4.0.0, "
                               "Culture=neutral, PublicKeyToken=null]]",
                               "AI routing: Quorvel.Models.AI",
                               "AI routing: System.Collections.Generic.List`1[[Quorvel.Models.AIRoom, LegacySaves, Version=2.4.0.0, "
                               "Culture=neutral, PublicKeyToken=null]]",
                               "AI routing: Quorvel.Models.AIRoom"})
        EXPECT_TRUE(w.scene.log().Contains(routed)) << routed;
}

// A save of the older release written by hand, small enough to show one fault: `tileList`
// and `eventData` members whose records follow, and the score in place.
NrbfWriter HandWritten(std::int32_t rootId = 1, std::string_view rootType = "SaveValues") {
    // The class record has id 1 whatever rootId says, so HandWritten(9) yields a header whose root
    // is missing. Three members are declared, so a caller must append three values in order, two
    // references or nulls and then the score as an Int32, followed by the records referred to and
    // End.
    NrbfWriter w;
    w.Header(rootId).Library(2, "Old, Version=2.4.0.0").Record(1, rootType, 2, {{"tileList"}, {"eventData"}, {"score", true}});
    return w;
}

// Overwrites as many bytes as it is given, so the rest of the file keeps its offsets. The string
// is taken by value, which leaves the caller's copy as it was.
std::string Mutated(std::string bytes, std::size_t at, std::string_view with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

// One faulty file: name labels the failure output, and reason is searched for as a substring of
// the logged error.
struct DamagedCase {
    std::string name;
    std::string bytes;
    std::string reason; // a part of the logged reason
};

std::vector<DamagedCase> DamagedCases() {
    const std::string early = FixtureFile("early.gd");
    std::vector<DamagedCase> cases;
    // The format's header record is 17 bytes long, so a cut after 16 ends inside it and one after
    // 17 directly behind it. The cut at 0 gives an empty file.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{90}, std::size_t{700}})
        cases.push_back({"cut after " + std::to_string(cut) + " bytes", early.substr(0, cut), ""});
    // Cuts spread evenly over the file. Multiplying before dividing keeps the steps even: a file
    // of 2400 bytes would be cut at 100, 200 and so on up to 2300. Part 24 would be the whole file
    // and is left out.
    for (std::size_t part = 1; part < 24; ++part)
        cases.push_back({"cut at " + std::to_string(part) + "/24", early.substr(0, early.size() * part / 24), ""});
    // The last byte is the end record, so all the data is there and just the closing mark is
    // missing.
    cases.push_back({"cut before its last byte", early.substr(0, early.size() - 1), "ends"});
    // Byte 0 holds the record type, which is 0 for a header.
    cases.push_back({"a wrong header", Mutated(early, 0, "\x07"), "does not start with a serialization header"});
    // Byte 9 is the lowest byte of the major version, after the record type and two four-byte ids.
    // Setting it to 2 turns version 1.0 into 2.0.
    cases.push_back({"a header of another version", Mutated(early, 9, "\x02"), "version 2.0"});
    // The class name is stored behind its length, 0x0a for its ten letters. Skipping these eleven
    // bytes leads to the four-byte member count.
    const std::size_t members = early.find("\x0aSaveValues") + 11;
    // The four bytes are little-endian and read as 0x7fffffff, or 2147483647. The reader has to
    // reject such a count before reserving room for it.
    cases.push_back(
        {"a member count larger than the file", Mutated(early, members, "\xff\xff\xff\x7f"), "more than the file has bytes for"});
    // Byte 15 opens an array of primitives with id 3 and length INT_MAX, and byte 8 makes its
    // elements Int32. No elements follow, so the claimed length far exceeds the bytes left.
    cases.push_back({"an array larger than the file",
                     HandWritten().Reference(3).Null().Int32(5).Byte(15).Int32(3).Int32(INT_MAX).Byte(8).End().bytes(),
                     "more than the file has bytes for"});
    // Record 14 stands for a run of nulls, here INT_MAX of them in five bytes. The places are
    // really accounted for, so comparing the length with the bytes left is not enough and a
    // separate limit must refuse it.
    cases.push_back({"a huge array of nulls where the tiles belong",
                     HandWritten().Reference(3).Null().Int32(5).ObjectArray(3, INT_MAX).Byte(14).Int32(INT_MAX).End().bytes(),
                     "empty places"});
    // No record in the file has id 77.
    cases.push_back({"a reference to a missing id", HandWritten().Reference(77).Null().Int32(5).End().bytes(), "never defines"});
    // The header names id 9 as the root, while the class record has id 1.
    cases.push_back({"a root that is never defined", HandWritten(9).Null().Null().Int32(5).End().bytes(), "never defined"});
    // Array 3 has one element, and that element refers to array 3. A reader that simply followed
    // references would not come to an end.
    cases.push_back({"a self-referencing array", HandWritten().Reference(3).Null().Int32(5).ObjectArray(3, 1).Reference(3).End().bytes(),
                     "refers back to itself"});
    // The event data refers to record 4, which is well formed; its type name alone must get it
    // refused.
    cases.push_back(
        {"a type name outside the mapping",
         HandWritten().Null().Reference(4).Int32(5).Record(4, "System.Diagnostics.Process", 2, {{"StartInfo"}}).Null().End().bytes(),
         "\"System.Diagnostics.Process\" is none of the game's records"});
    // clang-format off
    cases.push_back({"a root of a type outside the mapping", HandWritten(1, "Colony").Null().Null().Int32(5).End().bytes(), "\"Colony\""});
    // The list is well formed and empty, so the element type is the one thing wrong: a list under
    // tileList must hold tiles.
    cases.push_back({"eggs where the tiles belong",
                     HandWritten().Reference(3).Null().Int32(5).Record(3, "System.Collections.Generic.List`1[[EggLogic, Old]]", 2,
                                                                      {{"_items"}, {"_size", true}})
                         .Null().Int32(0).End().bytes(),
                     "where a list of Quorvel.Models.TileContent belongs"});
    // The list claims _size 2 while the array behind _items has one place, so reading by the size
    // would run past the array.
    cases.push_back({"a list longer than its array",
                     HandWritten().Reference(3).Null().Int32(5).Record(3, "System.Collections.Generic.List`1[[TileContent, Old]]", 2,
                                                                      {{"_items"}, {"_size", true}})
                         .Reference(4).Int32(2).ObjectArray(4, 1).Null().End().bytes(),
                     // clang-format on
                     "a list of 2 elements in an array of 1"});
    // The save is complete up to its end record; the single extra byte is what must be refused.
    cases.push_back({"bytes after the end", HandWritten().Null().Null().Int32(5).End().Byte(0).bytes(), "after the end record"});
    return cases;
}

// The counterpart to the damaged cases: the same hand-written frame with an empty tile array and
// no fault must load. Without it, a mistake in HandWritten could make those cases fail for the
// wrong reason.
TEST(LegacySave, TheHandWrittenSaveOfTheDamagedCasesLoads) {
    TempFolder folder;
    folder.Write("saveGame24.gd", HandWritten().Reference(3).Null().Int32(4321).ObjectArray(3, 0).End().bytes());
    SaveWorld w(folder.path());
    ASSERT_TRUE(SaveLoad::Load(w.core.scene)) << ::testing::PrintToString(w.Errors());
    EXPECT_EQ(w.core.colony.Score(), 4321);
}

TEST(LegacySave, ADamagedFileIsToldKeptAsideAndANewGameCanStart) {
    for (const DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, since the checks below expect exactly one file in it.
        TempFolder folder;
        folder.Write("saveGame24.gd", c.bytes);
        SaveWorld w(folder.path());
        // Finds the fault and renames the file. The checks after it depend on that: no save counts
        // as existing, and the bytes are found under the new name.
        EXPECT_EQ(SaveLoad::CheckSaves(w.core.scene), SaveLoad::kNoticeDamaged);
        EXPECT_FALSE(SaveLoad::AnySaveExists(w.core.scene));
        const std::vector<std::string> files = folder.Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(files[0].starts_with("saveGame24.gd.damaged-")) << files[0];
        EXPECT_EQ(folder.Read(files[0]), c.bytes) << "kept for a bug report";
        const auto errors = w.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];

        const PlayerColony before = w.core.colony.Colony();
        // Asking to continue with no usable save must leave the main menu up, the journal empty
        // and the colony as it was. The same world then has to accept a new game.
        w.core.logic.StartGame(true);
        EXPECT_TRUE(w.core.screen.mainMenuShown);
        EXPECT_EQ(w.core.journal, Journal{}) << "nothing was created";
        EXPECT_TRUE(w.core.colony.Colony() == before);
        w.core.logic.StartGame(false);
        EXPECT_FALSE(w.core.screen.mainMenuShown) << "a new game starts";
    }
}

TEST(LegacySave, TheMainMenuOffersContinueOnlyForAnOlderFileThatLoads) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "good");
        TempFolder folder;
        const std::string good = FixtureFile("early.gd");
        // Half of a good file serves as the damaged one, so the two passes differ in nothing but
        // completeness.
        folder.Write("saveGame24.gd", damaged ? good.substr(0, good.size() / 2) : good);
        // The test makes no load call of its own; the button and the notice must already be right
        // once the world is built.
        GameSceneWorld w(folder.path());
        const GUILink& link = *GUILink::instance(w.scene);
        EXPECT_EQ(link.loadGameButton.get()->interactable, !damaged);
        EXPECT_EQ(link.loadingText.get()->text, damaged ? Term(w.scene, SaveLoad::kNoticeDamaged) : "");
    }
}

TEST(LegacySave, TheDriverPlaysOnFromAMigratedGameWhoseNextSaveLoadsOnItsOwn) {
    TempFolder folder;
    // Done before the driver starts, so that the tutorials count as seen in the folder it plays
    // from.
    testsupport::SeenAllTutorials(folder);
    folder.Write("saveGame24.gd", FixtureFile("late.gd"));
    rt::serial::JsonTree expected;
    ASSERT_TRUE(expected.Parse(FixtureFile("late.expected.json")));
    PlayerColony colony;
    rt::serial::ReadValue(expected.root(), colony);

    // The dump comes before the turn, so it shows the game as migrated, while the file read
    // afterwards shows it one turn later.
    const testsupport::Played first = testsupport::Play("load-game\ndump save\nnext-turn\nend-turn\n", folder.path());
    ASSERT_EQ(first.status, 0) << first.err;
    SaveValues migrated;
    std::string problem;
    // The dump is the first line of the output; whatever the later commands print is cut off
    // before parsing.
    ASSERT_TRUE(SaveLoad::ParseRecord(first.out.substr(0, first.out.find('\n')), 0, migrated, problem)) << problem;
    EXPECT_TRUE(migrated.playerColony == colony);

    const std::string written = folder.Read("ant.nest");
    SaveValues next;
    ASSERT_TRUE(SaveLoad::ParseRecord(written, 31 * 17, next, problem)) << problem;
    // The expected turn comes from the fixture's JSON, and the script ends one turn, hence one
    // more.
    EXPECT_EQ(next.playerColony.turn, colony.turn + 1) << "the migrated colony played a turn";
    EXPECT_EQ(next.playerColony.yearCounter, colony.yearCounter);

    EXPECT_EQ(folder.Read("saveGame24.gd"), FixtureFile("late.gd")) << "the older file stays as it was";
    // With the older file gone, the second run can take its game from the new save alone.
    std::filesystem::remove(folder.File("saveGame24.gd"));
    const testsupport::Played second = testsupport::Play("load-game\ndump save\n", folder.path());
    ASSERT_EQ(second.status, 0) << second.err;
    SaveValues loaded;
    ASSERT_TRUE(SaveLoad::ParseRecord(second.out, 31 * 17, loaded, problem)) << problem;
    // Compared with what was parsed from the written file, so saving and loading again must lose
    // nothing in the colony, the egg line or the room counter.
    EXPECT_TRUE(loaded.playerColony == next.playerColony);
    EXPECT_EQ(loaded.eggline, next.eggline);
    EXPECT_EQ(loaded.roomCounter, next.roomCounter);
}

} // namespace
} // namespace myrmica::testing
