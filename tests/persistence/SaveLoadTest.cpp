#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include "SaveWorld.h"
#include "persistence/SaveInvariants.h"
#include "persistence/SaveValues.h"
#include "rivals/AIController.h"
#include "runtime/FileWriter.h"
#include "runtime/serial/JsonTree.h"
#include "runtime/serial/RecordWriter.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

namespace myrmica::testing {
namespace {

using rt::serial::JsonKind;
using rt::serial::JsonNode;
using testsupport::TempFolder;

std::string Fixture(std::string_view name) {
    const std::filesystem::path path = std::filesystem::path(MYRMICA_TEST_FIXTURES) / "persistence" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::int64_t Integer(const JsonNode* node) {
    std::int64_t value = std::numeric_limits<std::int64_t>::min();
    if (node) node->GetInteger(value);
    return value;
}

bool SameLeaf(const JsonNode& a, const JsonNode& b) {
    if (a.IsBool()) return a.BoolValue() == b.BoolValue();
    if (!a.IsNumber()) return a.Text() == b.Text();
    if (a.IsInteger() != b.IsInteger()) return false;
    if (a.IsInteger()) return Integer(&a) == Integer(&b);
    double x = 0, y = 0;
    return a.GetDouble(x) && b.GetDouble(y) && x == y;
}

// The paths of the leaves of two JSON values that hold the same value, and of those that do
// not. Lists of different lengths count as different as a whole.
struct LeafComparison {
    std::vector<std::string> same, different;

    void Compare(const JsonNode& a, const JsonNode& b, const std::string& path) {
        if (a.kind() != b.kind()) return different.push_back(path);
        if (a.IsObject()) {
            for (std::size_t i = 0; i < a.Size(); ++i) {
                const std::string key(a.MemberKey(i));
                const JsonNode* other = nullptr;
                for (std::size_t j = 0; j < b.Size() && !other; ++j)
                    if (b.MemberKey(j) == key) other = &b.MemberValue(j);
                if (other) Compare(a.MemberValue(i), *other, path + "/" + key);
                else different.push_back(path + "/" + key);
            }
        } else if (a.IsArray()) {
            if (a.Size() != b.Size()) return different.push_back(path);
            for (std::size_t i = 0; i < a.Size(); ++i) Compare(a.Element(i), b.Element(i), path + "/" + std::to_string(i));
        } else {
            (SameLeaf(a, b) ? same : different).push_back(path);
        }
    }
};

// Where two saves differ: nothing when they are the same bytes, else the first few leaves
// whose values differ (or "not JSON").
std::vector<std::string> Differences(const std::string& a, const std::string& b) {
    if (a == b) return {};
    rt::serial::JsonTree first, second;
    if (!first.Parse(a) || !second.Parse(b)) return {"not JSON"};
    LeafComparison leaves;
    leaves.Compare(first.root(), second.root(), "");
    if (leaves.different.empty()) return {"the same values, other bytes"};
    if (leaves.different.size() > 12) leaves.different.resize(12);
    return leaves.different;
}

const JsonNode* Member(const JsonNode& object, std::string_view key) {
    for (std::size_t i = 0; i < object.Size(); ++i)
        if (object.MemberKey(i) == key) return &object.MemberValue(i);
    return nullptr;
}

// The keys whose values a load puts back into the game; every other key but the version is a
// copy kept for older readers.
const std::set<std::string, std::less<>> kRestoredKeys{"tileList", "playerColony", "roomCounter", "roomsWithCounter", "MBs",
                                                       "eggline",  "gameWon",      "eventData",   "activeAI"};

// The paths below `key` (one element of each list) whose leaves hold the constructor value of
// their record in every element of the saved list.
std::vector<std::string> LeftAtDefaultInEveryElement(const JsonNode& list, const JsonNode& fresh, const std::string& key) {
    std::set<std::string> same;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        LeafComparison leaves;
        leaves.Compare(list.Element(i), fresh, key);
        std::set<std::string> here(leaves.same.begin(), leaves.same.end());
        if (i == 0) same = here;
        else std::erase_if(same, [&](const std::string& p) { return !here.contains(p); });
    }
    return {same.begin(), same.end()};
}

// Any element of a list of the record type, as a JSON tree.
template <class T>
rt::serial::JsonTree FreshRecord() {
    rt::serial::JsonTree tree;
    EXPECT_TRUE(tree.Parse(rt::serial::ToJson(T{})));
    return tree;
}

TEST(SaveLoad, ARoundTripRestoresEveryStoredFieldAndWritesTheSameBytes) {
    TempFolder folder;
    std::string first;
    PlayerColony colony;
    {
        GameSceneWorld w(folder.path());
        w.logic().StartGame(false);
        SetEveryStoredField(w.colony(), w.logic());
        SetEveryStoredTileField(w.map());
        SetEveryStoredNestField(w.rooms(), w.nest());
        AIController& rivals = *AIController::instance(w.scene);
        rivals.InitializeAI(3);
        rivals.ActiveAIs()[1].SetEnlsavedTimer(4);
        rivals.ActiveAIs()[1].roomList.emplace_back("8 3", RoomType::nursery);
        colony = w.colony().Colony();
        w.logic().Save();
        first = folder.Read("ant.nest");
        // The driver's "dump save" prints what Save writes.
        EXPECT_EQ(SaveLoad::RecordJson(w.scene), first);
    }
    ASSERT_FALSE(first.empty());

    // Every restored value differs from its constructor value, so the round trip below
    // cannot pass by accident; the copies for older readers are the constructor's values
    // (top-level workerAnts 20, nestHealth 100), whatever the colony holds.
    rt::serial::JsonTree saved, fresh;
    ASSERT_TRUE(saved.Parse(first));
    ASSERT_TRUE(fresh.Parse(rt::serial::ToJson(SaveValues{})));
    for (std::size_t i = 0; i < saved.root().Size(); ++i) {
        const std::string key(saved.root().MemberKey(i));
        if (key == "version") continue;
        LeafComparison leaves;
        leaves.Compare(saved.root().MemberValue(i), *Member(fresh.root(), key), key);
        if (kRestoredKeys.contains(key)) EXPECT_EQ(leaves.same, std::vector<std::string>{}) << "left at the constructor value";
        else EXPECT_EQ(leaves.different, std::vector<std::string>{}) << "a copy for older readers";
    }
    EXPECT_EQ(Integer(Member(saved.root(), "workerAnts")), 20);
    EXPECT_EQ(Integer(Member(saved.root(), "nestHealth")), 100);
    // Within the lists: every tile has every field set; the running construction has every
    // field set, and each field of the placed cells is set in one of them at least.
    const JsonNode& tileList = *Member(saved.root(), "tileList");
    EXPECT_EQ(tileList.Size(), 31u * 17u);
    EXPECT_EQ(LeftAtDefaultInEveryElement(tileList, FreshRecord<TileContent>().root(), "tileList"), std::vector<std::string>{});
    const JsonNode& constructions = *Member(saved.root(), "roomsWithCounter");
    ASSERT_EQ(constructions.Size(), 2u);
    LeafComparison running;
    running.Compare(constructions.Element(1), FreshRecord<BuildCell>().root(), "roomsWithCounter/1");
    EXPECT_EQ(running.same, std::vector<std::string>{});
    const JsonNode& placed = *Member(saved.root(), "MBs");
    std::set<std::string> unset{"/isObstacle", "/roomType", "/isActive", "/name"};
    for (std::size_t i = 0; i < placed.Size(); ++i) {
        LeafComparison leaves;
        leaves.Compare(placed.Element(i), FreshRecord<BuildCell>().root(), "");
        for (const std::string& path : leaves.different) unset.erase(path);
    }
    EXPECT_EQ(unset, std::set<std::string>{});

    GameSceneWorld loaded(folder.path());
    loaded.logic().StartGame(true);
    EXPECT_TRUE(loaded.scene.log().Contains("Game started; From save: True"));
    EXPECT_EQ(loaded.colony().Colony(), colony);
    EXPECT_TRUE(loaded.logic().gameWon);
    EXPECT_EQ(*loaded.logic().EventData, (EventPanelData{11, 12, 13, 14, false, 15}));
    EXPECT_EQ(loaded.logic().eggLine, (std::vector<Egg>{{1}, {5}, {3}}));
    EXPECT_EQ(loaded.rooms().roomCounter, 7);
    const AIController& rivals = *AIController::instance(loaded.scene);
    ASSERT_EQ(rivals.ActiveAIs().size(), 3u);
    EXPECT_EQ(rivals.ActiveAIs()[1].EnlsavedTimer(), 4);
    EXPECT_EQ(rivals.ActiveAIs()[1].roomList.back(), AIRoom("8 3", RoomType::nursery));
    for (const AI& c : rivals.ActiveAIs())
        EXPECT_EQ(c.aiNest.get(), loaded.map().TileNamed(std::to_string(c.y) + " " + std::to_string(c.x)));
    loaded.logic().Save();
    EXPECT_EQ(Differences(folder.Read("ant.nest"), first), std::vector<std::string>{});
    EXPECT_EQ(loaded.Errors(), std::vector<std::string>{});
}

// A game without rivals writes an empty list, as every save did before there were rivals:
// it loads into a game without rivals and is written again byte for byte.
TEST(SaveLoad, ASaveWithAnEmptyRivalListLoadsWithoutRivals) {
    TempFolder folder;
    std::string first;
    {
        GameSceneWorld w(folder.path());
        w.logic().StartGame(false);
        w.logic().Save();
        first = folder.Read("ant.nest");
    }
    ASSERT_NE(first.find("\"activeAI\":[]"), std::string::npos);
    GameSceneWorld loaded(folder.path());
    loaded.logic().StartGame(true);
    EXPECT_TRUE(loaded.scene.log().Contains("Game started; From save: True"));
    EXPECT_TRUE(AIController::instance(loaded.scene)->ActiveAIs().empty());
    loaded.logic().Save();
    EXPECT_EQ(folder.Read("ant.nest"), first);
    EXPECT_EQ(loaded.Errors(), std::vector<std::string>{});
}

TEST(SaveLoad, UnknownKeysAtEveryLevelAreSkipped) {
    // The same game twice, once with keys this version does not know at the top level, in
    // the colony, in a tile (and one element more in its fixed-size list), in a construction
    // and a placed cell of the nest, in the panel record, in an egg and in the statistics.
    std::string plain, extra;
    for (auto [name, out] : {std::pair{"plain.json", &plain}, std::pair{"extra-keys.json", &extra}}) {
        TempFolder folder;
        folder.Write("ant.nest", Fixture(name));
        GameSceneWorld w(folder.path());
        w.logic().StartGame(true);
        ASSERT_TRUE(w.scene.log().Contains("Game started; From save: True")) << name;
        ASSERT_FALSE(w.logic().EventData->firstTurn) << name << " was not loaded";
        *out = SaveLoad::RecordJson(w.scene);
        EXPECT_EQ(w.Errors(), std::vector<std::string>{}) << name;
    }
    EXPECT_EQ(Differences(extra, plain), std::vector<std::string>{});
    for (const char* part :
         {"\"score\":4321", "{\"chd\":40,\"material\":10,\"tileContentName\":\"Fruits\"", "\"expectedContent\":[30,0,40,0,0,30]}",
          "\"roomsWithCounter\":[{\"isObstacle\":false,\"roomType\":17,\"turnsUntilFinished\":0,"
          "\"isActive\":false,\"name\":\"6 2\"},{\"isObstacle\":false,\"roomType\":0,"
          "\"turnsUntilFinished\":3,\"isActive\":false,\"name\":\"7 3\"}]"})
        EXPECT_NE(plain.find(part), std::string::npos) << part;
}

TEST(SaveLoad, MissingKeysKeepTheirConstructorValues) {
    TempFolder folder;
    folder.Write("ant.nest", Fixture("missing-keys.json"));
    GameSceneWorld w(folder.path());
    w.logic().EventData->tempDeadAnts = 99; // whatever the panel held before
    w.rooms().roomCounter = 5;
    ASSERT_TRUE(SaveLoad::Load(w.scene));
    PlayerColony expected;
    expected.larva = 4;
    expected.score = 4321;
    expected.nestHealthFactor = 0.8;
    EXPECT_EQ(w.colony().Colony(), expected);
    EXPECT_EQ(*w.logic().EventData, EventPanelData{}) << "no eventData: a fresh panel record";
    EXPECT_TRUE(w.logic().EventData->firstTurn);
    EXPECT_EQ(w.logic().eggLine, (std::vector<Egg>{{2}, {1}}));
    EXPECT_FALSE(w.logic().gameWon);

    TileContent first;
    first.chd = 40;
    first.biomeNr = 2;
    EXPECT_EQ(w.map().TileAt(0)->Content(), first);
    for (std::size_t i = 1; i < w.map().cellList.size(); ++i) ASSERT_EQ(w.map().TileAt(i)->Content(), TileContent{}) << i;

    EXPECT_EQ(w.rooms().roomCounter, 0) << "no roomCounter";
    ASSERT_EQ(w.rooms().roomsWithCounter.size(), 1u);
    const BuildCell& site = w.rooms().roomsWithCounter[0];
    EXPECT_EQ(std::tuple(site.isObstacle, site.roomType, site.turnsUntilFinished, site.isActive, site.name),
              std::tuple(false, RoomType::workerbarracks, 2, false, std::string("7 3")));
    // The placed cell without a kind is the constructor's worker barracks; the one without a
    // name names no cell of the nest and is left out.
    ASSERT_EQ(w.nest().MBs.size(), 1u);
    EXPECT_EQ(w.nest().MBs[0].name, "5 2");
    EXPECT_EQ(w.nest().MBs[0].roomType, RoomType::workerbarracks);
}

// The keys of a JSON object, in the order of the text.
std::vector<std::string> KeysOf(const JsonNode& object) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < object.Size(); ++i) keys.emplace_back(object.MemberKey(i));
    return keys;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Readers of the file find fields by position as well as by name: every record keeps its
// fields in the order the file format gives them, the nested ones as much as the top level.
TEST(SaveLoad, EveryNestedRecordKeepsItsKeyOrder) {
    TempFolder folder;
    GameSceneWorld w(folder.path());
    w.logic().StartGame(false);
    SetEveryStoredField(w.colony(), w.logic());
    rt::serial::JsonTree tree;
    ASSERT_TRUE(tree.Parse(SaveLoad::RecordJson(w.scene)));
    const JsonNode& root = tree.root();
    EXPECT_EQ(KeysOf(*Member(root, "playerColony")),
              Words("larva eggs workerAnts soldierAnts workerMax soldierMax foodProtein foodCarbon proteinMax carbonMax "
                    "constructionMaterial constructionMaterialMax deadWorkerAnts deadSoldierAnts deadAnts lice mushroom "
                    "nestHealth totaldead soldierStrength carbonLastTurn turn yearCounter getAntsCounter getCHDCounter "
                    "getProtCounter getMatCounter isItWinter nestHealthFactor dronesLeaving droneStages NM_repair NM_remove "
                    "NM_expand NM_hibernate score scoutRoom drones aiStartCount seasons"));
    EXPECT_EQ(KeysOf(Member(root, "tileList")->Element(0)),
              Words("chd material tileContentName tileText contentFallback proteine tileEnemyDifficulty tileEnemyCount "
                    "tileHasEnemy tileHasLice tileHasMushroom tileHasAIAnts aiHarvest liberated isDone isEmpty chanceOfWinning "
                    "randomFactor workersOnTile soldiersOnTile aiID aiWorkersOnTile aiSoldiersOnTile aiFightTimer aiColor "
                    "biomeNr tileState outpostConstructionTimer protectedByOutpost outpostWasUpgraded op_chdHarvestLvl "
                    "op_protHarvestLvl op_matHarvestLvl op_Protlvl op_CHDlvl op_Matlvl op_NhMalus harvesting op_scouting "
                    "op_maxStorage scouted winterstate expectedContent"));
    EXPECT_EQ(KeysOf(Member(root, "MBs")->Element(0)), Words("isObstacle roomType turnsUntilFinished isActive name"));
    EXPECT_EQ(KeysOf(Member(root, "eggline")->Element(0)), Words("turnsUntilFinished"));
    EXPECT_EQ(KeysOf(*Member(root, "eventData")), Words("carbonLastTurn protLastTurn carbonThisTurn protThisTurn firstTurn tempDeadAnts"));
    EXPECT_EQ(KeysOf(*Member(root, "stats")), Words("hatchedWorkers hatchedSoldiers hatchedDrones collectedCHD collectedProt wonBattles"));
}

// A save written by this game from a colony with every field set (and every tile of the
// map when the scene has one).
std::string GoodSave(bool withMap = false) {
    SaveWorld w{rt::DataFolder{}, withMap};
    SetEveryStoredField(w.core);
    return SaveLoad::RecordJson(w.core.scene);
}

// The good save of a game with the map, its last tile cut off.
std::string OneTileShort() {
    SaveValues values;
    std::string problem;
    EXPECT_TRUE(SaveLoad::ParseRecord(GoodSave(true), 0, values, problem)) << problem;
    values.tileList.pop_back();
    return rt::serial::ToJson(values);
}

// A save written by this game, changed after it was read back.
std::string Broken(const std::function<void(SaveValues&)>& change, bool withMap = false) {
    SaveValues values;
    std::string problem;
    EXPECT_TRUE(SaveLoad::ParseRecord(GoodSave(withMap), 0, values, problem)) << problem;
    change(values);
    return rt::serial::ToJson(values);
}

// The good save with every tile's record replaced by a number.
std::string TilesOfNumbers() {
    std::string numbers = "\"tileList\":[";
    for (int i = 0; i < 31 * 17; ++i) numbers += i ? ",0" : "0";
    numbers += "]";
    std::string text = Broken([](SaveValues& v) { v.tileList.clear(); });
    text.replace(text.find("\"tileList\":[]"), std::string_view("\"tileList\":[]").size(), numbers);
    return text;
}

// The files of a folder whose name starts with `prefix`.
std::vector<std::filesystem::path> FilesStartingWith(const TempFolder& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& name : folder.Files())
        if (name.starts_with(prefix)) found.push_back(folder.File(name));
    return found;
}

std::string ReadPath(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How a case ends: the save loads (the reading rules take care of it), it is moved aside and
// reported, or the save cannot be written and the old one stays.
enum class Ending { Loads, MovedAside, WriteFails };

struct FailureCase {
    const char* name;
    Ending ending;
    // Loads and MovedAside: what "ant.nest" holds; it is a folder holding "inside" if
    // `folder` is set, a named pipe (that nobody writes to) if `pipe` is.
    std::string content;
    bool folder = false;
    // Loads: what the loaded colony looks like.
    std::function<void(const PlayerColony&)> check = nullptr;
    // WriteFails: the condition held while saving; null when this machine cannot make it.
    std::function<std::shared_ptr<void>(const TempFolder&)> whileSaving = nullptr;
    // MovedAside: the scene has the world map, whose tiles the save must hold.
    bool withMap = false;
    bool pipe = false;
};

void MovedAsideEnding(const FailureCase& c, bool withBackup) {
    SCOPED_TRACE(std::string(c.name) + (withBackup ? ", with a backup" : ", without a backup"));
    TempFolder folder;
    const std::string good = GoodSave(c.withMap);
    if (c.folder) {
        std::filesystem::create_directory(folder.File("ant.nest"));
        folder.Write("ant.nest/inside", c.content);
    } else if (c.pipe) {
        ASSERT_EQ(::mkfifo(folder.File("ant.nest").c_str(), 0600), 0);
    } else {
        folder.Write("ant.nest", c.content);
    }
    if (withBackup) folder.Write("ant.nest.bak", good);

    SaveWorld w(folder.path(), c.withMap);
    EXPECT_EQ(SaveLoad::CheckSaves(w.core.scene), withBackup ? SaveLoad::kNoticeBackup : SaveLoad::kNoticeDamaged);
    EXPECT_EQ(SaveLoad::AnySaveExists(w.core.scene), withBackup);
    const auto aside = FilesStartingWith(folder, "ant.nest.damaged-");
    ASSERT_EQ(aside.size(), 1u) << "kept for a bug report";
    if (c.pipe) EXPECT_TRUE(std::filesystem::is_fifo(aside[0]));
    else EXPECT_EQ(ReadPath(c.folder ? aside[0] / "inside" : aside[0]), c.content);
    EXPECT_FALSE(std::filesystem::exists(folder.File("ant.nest")));
    const auto errors = w.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kept as \"" + aside[0].filename().string() + "\""), std::string::npos) << errors[0];

    w.core.logic.StartGame(true);
    if (withBackup) {
        EXPECT_EQ(SaveLoad::RecordJson(w.core.scene), good);
        EXPECT_FALSE(w.core.screen.mainMenuShown);
    } else {
        EXPECT_TRUE(w.core.screen.mainMenuShown) << "nothing to load: the menu stays";
        EXPECT_EQ(w.core.journal, Journal{});
        w.core.logic.StartGame(false);
    }
    w.core.logic.Save();
    SaveWorld again(folder.path(), c.withMap);
    EXPECT_EQ(SaveLoad::CheckSaves(again.core.scene), "");
    EXPECT_TRUE(SaveLoad::Load(again.core.scene));
    EXPECT_EQ(FilesStartingWith(folder, "ant.nest.damaged-"), aside);
}

void LoadsEnding(const FailureCase& c) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Write("ant.nest", c.content);
    SaveWorld w(folder.path());
    EXPECT_EQ(SaveLoad::CheckSaves(w.core.scene), "");
    ASSERT_TRUE(SaveLoad::Load(w.core.scene));
    c.check(w.core.colony.Colony());
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"ant.nest"});
}

void WriteFailsEnding(const FailureCase& c) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Write("ant.nest", GoodSave());
    SaveWorld w(folder.path());
    w.core.logic.StartGame(true);
    const std::string old = folder.Read("ant.nest");
    w.core.colony.SetScore(w.core.colony.Score() + 1);
    {
        const std::shared_ptr<void> condition = c.whileSaving(folder);
        if (!condition) {
            std::cout << "[  SKIPPED ] " << c.name << ": this machine cannot make the condition\n";
            return;
        }
        w.core.logic.Save();
        w.core.logic.Save();
    }
    EXPECT_EQ(folder.Read("ant.nest"), old);
    EXPECT_EQ(std::count(w.core.shell->tutorials.begin(), w.core.shell->tutorials.end(), "saving"), 2);
    EXPECT_EQ(w.analytics.Lines(), std::vector<std::string>(2, R"({"name":"Showed Saving","parameters":{}})")) << "one event a failure";
    EXPECT_EQ(w.Errors().size(), 2u);
    for (const auto& name : folder.Files()) EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;

    // Once the condition is gone the game saves again, and the old save becomes the backup.
    w.core.logic.Save();
    EXPECT_EQ(folder.Read("ant.nest"), SaveLoad::RecordJson(w.core.scene));
    EXPECT_EQ(folder.Read("ant.nest.bak"), old);
    EXPECT_EQ(w.analytics.Lines().size(), 2u);
}

TEST(SaveLoad, FailuresNeverCrashAndNeverLoseASave) {
    const std::string good = GoodSave();
    const FailureCase cases[] = {
        {"empty file", Ending::MovedAside, ""},
        {"truncated JSON", Ending::MovedAside, good.substr(0, good.size() / 2)},
        {"zero-filled file", Ending::MovedAside, std::string(4096, '\0')},
        {"not JSON at all", Ending::MovedAside, "saveGame24 \x01\x02\xff binary"},
        {"valid JSON, an array", Ending::MovedAside, "[1,2,3]"},
        {"valid JSON, a string", Ending::MovedAside, "\"ant.nest\""},
        {"valid JSON, an object with no colony", Ending::MovedAside, R"({"version":"1.0","settings":{"volume":3}})"},
        {"valid JSON, the colony of the wrong type", Ending::MovedAside, R"({"version":"1.0","playerColony":[20,30]})"},
        {"text that is not UTF-8", Ending::MovedAside, "{\"playerColony\":{},\"version\":\"\xc3\x28\"}"},
        {"a folder where the file should be", Ending::MovedAside, "not a save", true},
        {.name = "a named pipe where the file should be", .ending = Ending::MovedAside, .content = "", .pipe = true},
        {.name = "a tileList one tile shorter than the map", .ending = Ending::MovedAside, .content = OneTileShort(), .withMap = true},
        {"values of the wrong types keep their constructor values", Ending::Loads,
         R"({"playerColony":{"larva":7,"workerAnts":"lots","score":2.5,"NM_repair":1,"seasons":{"0":1}},"gameWon":"yes"})", false,
         [](const PlayerColony& c) {
             EXPECT_EQ(c.larva, 7);
             EXPECT_EQ(c.workerAnts, 20);
             EXPECT_EQ(c.score, 0);
             EXPECT_FALSE(c.NM_repair);
             EXPECT_EQ(c.seasons, PlayerColony::DefaultCalendar());
         }},
        // Well-formed saves the game could never have written.
        {"lists and records of the wrong kind", Ending::MovedAside, R"({"playerColony":{},"eggline":5})"},
        {"the panel record a list", Ending::MovedAside, R"({"playerColony":{},"eventData":[1]})"},
        {"a count beyond the range", Ending::MovedAside, R"({"playerColony":{"drones":99999999999}})"},
        {"a negative turn", Ending::MovedAside, R"({"playerColony":{"turn":-99999999999}})"},
        {"the turn past the year's end", Ending::MovedAside, R"({"playerColony":{"turn":2147483647}})"},
        {"minus one worker", Ending::MovedAside, Broken([](SaveValues& v) { v.playerColony.workerAnts = -1; })},
        {"every count -1000", Ending::MovedAside, Broken([](SaveValues& v) {
             PlayerColony& c = v.playerColony;
             for (std::int32_t* n : {&c.larva, &c.eggs, &c.workerAnts, &c.soldierAnts, &c.foodCarbon, &c.foodProtein, &c.turn}) *n = -1000;
         })},
        {"a season that does not exist", Ending::MovedAside, Broken([](SaveValues& v) { v.playerColony.seasons[1] = Season{12}; })},
        {"an empty year", Ending::MovedAside, Broken([](SaveValues& v) {
             v.playerColony.seasons.clear();
             v.playerColony.turn = 0;
         })},
        {"a room on no cell of the nest", Ending::MovedAside, Broken([](SaveValues& v) { v.MBs.emplace_back().name = "14 0"; })},
        {"a room of no kind", Ending::MovedAside, Broken([](SaveValues& v) {
             BuildCell& cell = v.MBs.emplace_back();
             cell.roomType = RoomType{19};
             cell.name = "8 2";
         })},
        {"an egg long overdue", Ending::MovedAside, Broken([](SaveValues& v) { v.eggline.push_back({-3}); })},
        {.name = "every tile's soldiers at the integer limit",
         .ending = Ending::MovedAside,
         .content = Broken(
             [](SaveValues& v) {
                 for (TileContent& t : v.tileList) t.soldiersOnTile = std::numeric_limits<std::int32_t>::max();
             },
             true),
         .withMap = true},
        {.name = "ants on the tiles beyond any colony",
         .ending = Ending::MovedAside,
         .content = Broken(
             [](SaveValues& v) {
                 for (TileContent& t : v.tileList) t.workersOnTile = SaveInvariants::kMaxCount / 100;
             },
             true),
         .withMap = true},
        {.name = "a tile in no state",
         .ending = Ending::MovedAside,
         .content = Broken([](SaveValues& v) { v.tileList[5].tileState = TileState{24}; }, true),
         .withMap = true},
        {.name = "a tileList of plain numbers", .ending = Ending::MovedAside, .content = TilesOfNumbers(), .withMap = true},
        {"a read-only data folder", Ending::WriteFails, "", false, nullptr,
         [](const TempFolder& f) -> std::shared_ptr<void> {
             auto readOnly = std::make_shared<testsupport::ReadOnlyFolder>(f.path());
             return readOnly->effective() ? readOnly : nullptr;
         }},
        {"a full disk (the write fails halfway)", Ending::WriteFails, "", false, nullptr,
         [](const TempFolder&) -> std::shared_ptr<void> { return std::make_shared<testsupport::FileSizeLimit>(200); }},
    };
    for (const FailureCase& c : cases) {
        switch (c.ending) {
        case Ending::MovedAside:
            MovedAsideEnding(c, false);
            MovedAsideEnding(c, true);
            break;
        case Ending::Loads: LoadsEnding(c); break;
        case Ending::WriteFails: WriteFailsEnding(c); break;
        }
    }
}

// Through the file writer the save is written while the game goes on: what it wrote is what
// the game held when it saved, a load waits for it, and a failure is reported when the writer
// delivers it, once, exactly as a save written at once reports it.
TEST(SaveLoad, ASaveThroughTheWriterIsReadBackAndItsFailureReportedOnDelivery) {
    TempFolder folder;
    rt::FileWriter writer;
    SaveWorld w(folder.path());
    w.core.scene.SetService(&writer);
    w.core.colony.SetScore(77);
    const std::string expected = SaveLoad::RecordJson(w.core.scene);
    w.core.logic.Save();
    w.core.colony.SetScore(5);
    ASSERT_TRUE(SaveLoad::Load(w.core.scene));
    EXPECT_EQ(w.core.colony.Score(), 77);
    EXPECT_EQ(folder.Read("ant.nest"), expected);

    {
        testsupport::ReadOnlyFolder readOnly(folder.path());
        if (!readOnly.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";
        w.core.colony.SetScore(78);
        w.core.logic.Save();
        EXPECT_EQ(w.core.shell->tutorials, std::vector<std::string>{}) << "reported before the writer delivered it";
        writer.Finish();
    }
    EXPECT_EQ(w.core.shell->tutorials, std::vector<std::string>{"saving"});
    EXPECT_EQ(w.analytics.Lines().size(), 1u);
    EXPECT_EQ(w.Errors().size(), 1u);
    EXPECT_EQ(folder.Read("ant.nest"), expected);
}

TEST(SaveLoad, WithoutADataFolderASaveFailsAsAWriteFailure) {
    SaveWorld w{rt::DataFolder{}};
    w.core.logic.Save();
    EXPECT_EQ(w.core.shell->tutorials, std::vector<std::string>{"saving"});
    EXPECT_EQ(w.analytics.Lines().size(), 1u);
    EXPECT_FALSE(SaveLoad::Load(w.core.scene));
    EXPECT_EQ(SaveLoad::CheckSaves(w.core.scene), "");
}

TEST(SaveLoad, ADeadColonyIsNotSavedAgain) {
    TempFolder folder;
    SaveWorld w(folder.path());
    w.core.logic.GameOverScreen(0);
    w.core.logic.Save();
    EXPECT_EQ(folder.Files(), std::vector<std::string>{});
}

TEST(SaveLoad, TheBackupIsTheSaveBeforeTheLastOneAndStandsInWhenTheNewestIsGone) {
    TempFolder folder;
    SaveWorld w(folder.path());
    std::vector<std::string> written;
    for (int score : {10, 20, 30}) {
        w.core.colony.SetScore(score);
        w.core.logic.Save();
        written.push_back(folder.Read("ant.nest"));
    }
    EXPECT_EQ(folder.Read("ant.nest.bak"), written[1]);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"ant.nest", "ant.nest.bak"}));

    // A save lost between two writes (or taken away by hand): the backup is loaded, quietly.
    std::filesystem::remove(folder.File("ant.nest"));
    SaveWorld next(folder.path());
    EXPECT_TRUE(SaveLoad::AnySaveExists(next.core.scene));
    EXPECT_EQ(SaveLoad::CheckSaves(next.core.scene), "");
    ASSERT_TRUE(SaveLoad::Load(next.core.scene));
    EXPECT_EQ(next.core.colony.Score(), 20);
}

TEST(SaveLoad, DeleteFileRemovesTheSaveItsBackupAndTheOlderFileButNotTheDamagedCopies) {
    TempFolder folder;
    for (const char* name : {"ant.nest", "ant.nest.bak", "saveGame24.gd", "ant.nest.damaged-20240101-000000", "settings.json"})
        folder.Write(name, "x");
    SaveWorld w(folder.path());
    EXPECT_TRUE(SaveLoad::AnySaveExists(w.core.scene));
    SaveLoad::DeleteFile(w.core.scene);
    EXPECT_FALSE(SaveLoad::AnySaveExists(w.core.scene));
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"ant.nest.damaged-20240101-000000", "settings.json"}));
    EXPECT_EQ(w.Errors(), std::vector<std::string>{});

    // A delete that fails is logged and the others still go.
    std::filesystem::create_directory(folder.File("ant.nest"));
    folder.Write("ant.nest/inside", "x");
    folder.Write("saveGame24.gd", "x");
    SaveLoad::DeleteFile(w.core.scene);
    EXPECT_EQ(w.Errors(), std::vector<std::string>{"Delete file exception"});
    EXPECT_FALSE(std::filesystem::exists(folder.File("saveGame24.gd")));
}

// A host that keeps the folder elsewhere (the browser copies it to IndexedDB) is told after
// every change, when the change is complete on disk.
TEST(SaveLoad, EveryChangeToTheFolderIsReportedOnceItIsComplete) {
    TempFolder folder;
    SaveWorld w(folder.path());
    std::vector<std::vector<std::string>> seen; // the folder's files at each report
    w.data.SetChangeListener([&] { seen.push_back(folder.Files()); });
    w.core.colony.SetScore(10);
    w.core.logic.Save();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.back(), std::vector<std::string>{"ant.nest"});
    EXPECT_NE(folder.Read("ant.nest").find("\"score\":10"), std::string::npos);

    w.core.logic.Save();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), (std::vector<std::string>{"ant.nest", "ant.nest.bak"}));

    folder.Write("ant.nest", "{cut off");
    EXPECT_TRUE(SaveLoad::Load(w.core.scene)); // the backup stands in
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back().size(), 2u);
    EXPECT_EQ(std::count(seen.back().begin(), seen.back().end(), "ant.nest"), 0);

    SaveLoad::DeleteFile(w.core.scene);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back().size(), 1u); // only the damaged copy is left
}

} // namespace
} // namespace myrmica::testing
