#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/FileWriter.h"
#include "runtime/SettingsStore.h"
#include "scene/GameServices.h"
#include "support/ReadOnlyFolder.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"

namespace myrmica {
namespace {

// The settings live in the data folder: a flush that writes them is a change of the folder
// (the browser build copies the folder out on each one); a flush with nothing new is not.
TEST(GameServices, ASettingsFlushThatWritesIsAChangeOfTheDataFolder) {
    testsupport::TempFolder folder;
    GameServices::Options options;
    options.dataDir = folder.path().string();
    options.language = "en";
    GameServices services(options);
    // The flush ends on the file writer's thread; the change is told once it is delivered.
    const auto flush = [&] {
        services.settings().Save();
        services.writer().Finish();
    };
    flush();
    int reports = 0;
    services.SetDataChangeListener([&] {
        ++reports;
        EXPECT_NE(folder.Read("settings.json").find("musicVolume"), std::string::npos);
    });
    flush();
    EXPECT_EQ(reports, 0);
    services.settings().SetFloat("musicVolume", 0.5f);
    flush();
    EXPECT_EQ(reports, 1);
    flush();
    EXPECT_EQ(reports, 1);
}

// A data folder that cannot be written to is still read: the tutorials seen stay seen, and
// the problem is told from the first line of the log on.
TEST(GameServices, AReadOnlyDataFolderIsStillRead) {
    testsupport::TempFolder folder;
    testsupport::SeenAllTutorials(folder);
    testsupport::ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";
    std::vector<std::string> heard;
    GameServices::Options options;
    options.dataDir = folder.path().string();
    options.logListener = [&heard](const rt::LogEntry& entry) { heard.push_back(entry.text); };
    GameServices services(options);
    EXPECT_FALSE(services.dataFolder().usable());
    EXPECT_TRUE(services.settings().HasKey("start"));
    EXPECT_TRUE(services.settings().HasKey("build"));
    ASSERT_FALSE(heard.empty());
    EXPECT_NE(heard[0].find("cannot write into the data folder"), std::string::npos) << heard[0];
}

} // namespace
} // namespace myrmica
