// Saves whose rival colonies the game could never have written are refused like any damaged
// save: moved aside, reported, and the game goes on to the menu; what the game writes loads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "map/HexGrid.h"
#include "map/Tile.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "persistence/SaveWorld.h"
#include "rivals/AIController.h"
#include "runtime/serial/RecordWriter.h"
#include "support/TempFolder.h"

namespace myrmica::testing {
namespace {

using testsupport::TempFolder;

// A game with three rivals as the game saves it: the second colony's foragers on a tile, the
// third enslaved with a room more.
std::string RivalSave() {
    TempFolder folder;
    GameSceneWorld w(folder.path());
    w.logic().StartGame(false);
    AIController& rivals = *AIController::instance(w.scene);
    rivals.InitializeAI(3);
    const AI& second = rivals.ActiveAIs()[1];
    Tile& field = *w.map().TileNamed("12 3");
    field.AddAIToTile(second.id, second.colorIndex, second.AIDifficulty(), 8);
    rivals.ActiveAIs()[2].SetEnlsavedTimer(6);
    rivals.ActiveAIs()[2].roomList.emplace_back("8 3", RoomType::nursery);
    return SaveLoad::RecordJson(w.scene);
}

// The save with the value after the `nth` (from 0) `"key":` inside activeAI replaced by `value`.
std::string WithRival(const std::string& save, const std::string& key, const std::string& value, int nth = 0) {
    std::size_t at = save.find("\"activeAI\":[");
    for (int i = 0; i <= nth; ++i) at = save.find("\"" + key + "\":", at + 1);
    EXPECT_NE(at, std::string::npos) << key;
    const std::size_t from = at + key.size() + 3;
    const std::size_t to = save.find_first_of(",}", save[from] == '"' ? save.find('"', from + 1) : from);
    return save.substr(0, from) + value + save.substr(to);
}

// The first colony's value of `key`, as the save writes it.
std::string FirstColonys(const std::string& save, const std::string& key) {
    const std::size_t from = save.find("\"" + key + "\":", save.find("\"activeAI\":[")) + key.size() + 3;
    return save.substr(from, save.find(',', from) - from);
}

// The save with one tile changed.
std::string WithTile(const std::string& save, int row, int column, const std::function<void(TileContent&)>& change) {
    SaveValues values;
    std::string problem;
    EXPECT_TRUE(SaveLoad::ParseRecord(save, 0, values, problem)) << problem;
    change(values.tileList.at(static_cast<std::size_t>(row * HexGrid::Columns + column)));
    return rt::serial::ToJson(values);
}

TEST(RivalRecords, ImpossibleColoniesAreRefusedLikeADamagedSave) {
    const std::string good = RivalSave();
    const std::string firstId = FirstColonys(good, "id"), firstX = FirstColonys(good, "x"), firstY = FirstColonys(good, "y");
    struct Case {
        const char* name;
        std::string save;
        const char* why; // a piece of the reason the log gives
    };
    const Case cases[] = {
        {"negative protein", WithRival(good, "prot", "-1"), "prot is -1"},
        {"more carbohydrate than the store holds", WithRival(good, "chd", "151"), "chd is 151"},
        {"negative workers in all", WithRival(good, "totalWorkers", "-3", 1), "totalWorkers is -3"},
        {"more soldiers than the barracks hold", WithRival(good, "totalSoldiers", "31"), "totalSoldiers is 31"},
        {"a negative threat", WithRival(good, "threat", "-5", 2), "threat is -5"},
        {"a negative cap", WithRival(good, "workerAntsMax", "-30"), "workerAntsMax is -30"},
        {"a negative enslavement", WithRival(good, "enslavedTimer", "-1", 2), "enslavedTimer is -1"},
        {"workers at home beyond any colony", WithRival(good, "workerAnts", "-200000000"), "workerAnts is -200000000"},
        {"a species below the rivals'", WithRival(good, "antType", "9"), "antType is 9"},
        {"a species beyond the rivals'", WithRival(good, "antType", "15"), "antType is 15"},
        {"a name of no species", WithRival(good, "AiName", "\"Termite\""), "is named \"Termite\""},
        {"a negative colour index", WithRival(good, "colorIndex", "-1"), "colorIndex is -1"},
        {"a colour index of more colonies than tiles", WithRival(good, "colorIndex", "527"), "colorIndex is 527"},
        {"a nest beyond the last column", WithRival(good, "x", "17"), "x is 17"},
        {"a nest above the first row", WithRival(good, "y", "-1", 1), "y is -1"},
        {"an id below the rivals'", WithRival(good, "id", "0", 1), "id is 0"},
        {"two colonies of one id", WithRival(good, "id", firstId, 2), "two rival colonies have id"},
        {"two colonies on one nest", WithRival(WithRival(good, "x", firstX, 1), "y", firstY, 1), "two rival colonies nest on tile"},
        {"a room off the rival nest", WithRival(good, "name", "\"14 0\""), "has a room on no cell of its nest"},
        {"two rooms on one cell", WithRival(good, "name", "\"7 3\"", 1), "has two rooms on cell 7 3"},
        {"a room of no kind", WithRival(good, "rType", "19"), "room kind is 19"},
        {"a tile naming a colony that does not exist", WithTile(good, 12, 3, [](TileContent& t) { t.aiID = 1234; }),
         "tile 12 3 names rival colony 1234"},
        {"foragers of no colony", WithTile(good, 12, 3, [](TileContent& t) { t.aiID = 0; }), "tile 12 3 holds rival ants of no colony"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.save, good);
        TempFolder folder;
        folder.Write("ant.nest", c.save);
        GameSceneWorld w(folder.path()); // the main menu reads the saves as it opens
        EXPECT_FALSE(SaveLoad::AnySaveExists(w.scene));
        const std::vector<std::string> files = folder.Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(files[0].starts_with("ant.nest.damaged-")) << files[0];
        EXPECT_EQ(folder.Read(files[0]), c.save) << "kept for a bug report";
        const std::vector<std::string> errors = w.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
    }

    // What the game wrote loads, and writes the same bytes again.
    TempFolder folder;
    folder.Write("ant.nest", good);
    GameSceneWorld w(folder.path());
    EXPECT_EQ(SaveLoad::CheckSaves(w.scene), "");
    w.logic().StartGame(true);
    EXPECT_EQ(AIController::instance(w.scene)->ActiveAIs().size(), 3u);
    EXPECT_EQ(SaveLoad::RecordJson(w.scene), good);
    EXPECT_EQ(w.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace myrmica::testing
