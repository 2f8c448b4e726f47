#include <gtest/gtest.h>

#include <string>

#include "support/SimPlay.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What the driver's binary cannot use it says, with a status that tells a script it failed.
TEST(DriverBinary, SaysWhatItCannotUse) {
    testsupport::TempFolder folder;
    const testsupport::ProcessRun script = testsupport::RunSim({folder.path().string()}, "");
    EXPECT_TRUE(script.exited);
    EXPECT_EQ(script.status, 2);
    EXPECT_TRUE(Has(script.err, "is a folder, not a command file")) << script.err;

    const testsupport::ProcessRun proc = testsupport::RunSim({"--data-dir", "/proc"}, "dump ui\n");
    EXPECT_EQ(proc.status, 0) << proc.err;
    EXPECT_TRUE(Has(proc.err, "cannot write into the data folder \"/proc\"")) << proc.err;
    EXPECT_TRUE(Has(proc.out, "\"screen\":\"mainMenu\"")) << proc.out;
}

// A disk that takes no more: the save fails like any failed write, the old save and the game
// go on, and no temporary file is left behind.
TEST(DriverBinary, AFileSizeLimitFailsTheSaveAndNothingElse) {
    testsupport::TempFolder folder;
    testsupport::SeenAllTutorials(folder);
    const testsupport::ProcessRun run =
        testsupport::RunSim({"--data-dir", folder.path().string()}, "new-game\nnext-turn\nend-turn\ndump log\ndump ui\n", 4096);
    ASSERT_TRUE(run.exited) << "ended by signal " << run.signal;
    EXPECT_TRUE(Has(run.out, "error: The game could not be saved")) << run.out;
    EXPECT_TRUE(Has(run.out, "\"screen\":\"nest\"")) << run.out;
    for (const std::string& name : folder.Files()) EXPECT_FALSE(Has(name, ".tmp.")) << name;
    EXPECT_FALSE(std::filesystem::exists(folder.File("ant.nest")));
}

} // namespace
} // namespace myrmica::sim
