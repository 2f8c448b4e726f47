#include <gtest/gtest.h>

#include "persistence/SaveLoad.h"
#include "runtime/DataFolder.h"
#include "runtime/Scene.h"
#include "scene/GameScene.h"
#include "support/TempFolder.h"
#include "ui/GUILink.h"

namespace myrmica {
namespace {

// The main menu as the game scene builds it, over a data folder; terms show as their keys.
TEST(MainMenu, TheLoadControlAndTheNoticeFollowTheSavesThatCanBeRead) {
    // The smallest save the game scene can load: a colony and a record for each of its
    // 31 x 17 tiles.
    const auto saveWithTiles = [](int count) {
        std::string tiles;
        for (int i = 0; i < count; ++i) tiles += i ? ",{}" : "{}";
        return R"({"tileList":[)" + tiles + R"(],"playerColony":{"score":5}})";
    };
    const std::string save = saveWithTiles(31 * 17);
    const std::string tileShort = saveWithTiles(31 * 17 - 1);
    struct Case {
        const char* name;
        const char* current; // null: no such file
        const char* backup;
        bool loadable;
        std::string_view notice;
    };
    const Case cases[] = {
        {"no save", nullptr, nullptr, false, ""},
        {"a save", save.c_str(), nullptr, true, ""},
        {"a damaged save", "{\"playerColony\":", nullptr, false, SaveLoad::kNoticeDamaged},
        {"a save a tile short of the map", tileShort.c_str(), nullptr, false, SaveLoad::kNoticeDamaged},
        {"a damaged save and its backup", "", save.c_str(), true, SaveLoad::kNoticeBackup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder;
        if (c.current) folder.Write("ant.nest", c.current);
        if (c.backup) folder.Write("ant.nest.bak", c.backup);
        rt::DataFolder data = rt::DataFolder::Open(folder.path().string(), {});
        rt::Scene scene;
        scene.SetService(&data);
        BuildGameScene(scene);
        scene.Tick(1.f / 60);
        const GUILink* link = GUILink::instance(scene);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->loadGameButton->interactable, c.loadable);
        EXPECT_EQ(link->loadingText->text, c.notice);
    }
}

} // namespace
} // namespace myrmica
