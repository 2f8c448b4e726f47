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
    const std::string save = R"({"playerColony":{"score":5}})";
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
