#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "runtime/FileSettingsStore.h"
#include "runtime/FileWriter.h"
#include "runtime/Log.h"
#include "runtime/SettingsFileFormat.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

namespace {

using testsupport::TempFolder;

// A settings file that cannot be read whole is kept aside before the next flush writes a good
// one: tutorial flags and scores in it can still be recovered by hand. A named pipe in its
// place is not waited on.
TEST(FileSettingsStore, ADamagedFileIsKeptAsideBeforeItIsRewritten) {
    struct Case {
        const char* name;
        std::string content;
        bool pipe = false;
        int kept = 0; // the entries still read from it
    };
    const Case cases[] = {
        {"not JSON", "{\"int\":{\"start\":0,"},
        {"one entry damaged", R"({"int":{"start":0,"score0":"lots"}})", false, 1},
        {"a named pipe", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder.File("settings.json");
        if (c.pipe) ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else folder.Write("settings.json", c.content);
        rt::Log log;
        rt::FileSettingsStore store(file, &log);
        EXPECT_EQ(static_cast<int>(store.entries().size()), c.kept);
        std::vector<std::string> aside;
        for (const std::string& name : folder.Files())
            if (name.starts_with("settings.json.damaged-")) aside.push_back(name);
        ASSERT_EQ(aside.size(), 1u);
        if (c.pipe) EXPECT_TRUE(std::filesystem::is_fifo(folder.File(aside[0])));
        else EXPECT_EQ(folder.Read(aside[0]), c.content);

        store.SetInt("eggs", 0);
        ASSERT_TRUE(store.Save());
        const auto written = rt::SettingsFileFormat::Decode(folder.Read("settings.json"));
        EXPECT_TRUE(written.problems.empty());
        EXPECT_EQ(static_cast<int>(written.entries.size()), c.kept + 1);
    }
}

// A good file is read and left alone.
TEST(FileSettingsStore, AGoodFileStaysWhereItIs) {
    TempFolder folder;
    folder.Write("settings.json", R"({"int":{"start":0}})");
    rt::Log log;
    rt::FileSettingsStore store(folder.File("settings.json"), &log);
    EXPECT_TRUE(store.HasKey("start"));
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"settings.json"});
    EXPECT_TRUE(log.Entries().empty());
}

// Through the file writer a flush ends on the writer's thread: its failure is heard when the
// writer delivers it (logged once), the values stay, and the next flush tries again and
// writes them once it can.
TEST(FileSettingsStore, AFlushThroughTheWriterFailsWhenDeliveredAndIsTriedAgain) {
    TempFolder folder;
    rt::FileWriter writer;
    rt::Log log;
    int written = 0;
    rt::FileSettingsStore store(
        folder.File("settings.json"), &log, [&] { ++written; }, &writer);
    store.SetInt("start", 1);
    {
        testsupport::ReadOnlyFolder readOnly(folder.path());
        if (!readOnly.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";
        EXPECT_TRUE(store.Save()) << "no failure is known yet";
        writer.Finish();
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_FALSE(store.Save());
        writer.Finish();
        EXPECT_EQ(log.Entries().size(), 1u) << "a failure is logged once until a flush succeeds";
    }
    EXPECT_EQ(written, 0);
    EXPECT_FALSE(store.Save()) << "the last flush that ended failed";
    writer.Finish();
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(store.Save()) << "nothing left to write";
    EXPECT_EQ(folder.Read("settings.json"), R"({"float":{},"int":{"start":1},"string":{}})");
}

} // namespace
