#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/SettingsStore.h"
#include "scene/GameServices.h"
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
    services.settings().Save();
    int reports = 0;
    services.SetDataChangeListener([&] {
        ++reports;
        EXPECT_NE(folder.Read("settings.json").find("musicVolume"), std::string::npos);
    });
    services.settings().Save();
    EXPECT_EQ(reports, 0);
    services.settings().SetFloat("musicVolume", 0.5f);
    services.settings().Save();
    EXPECT_EQ(reports, 1);
    services.settings().Save();
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace myrmica
