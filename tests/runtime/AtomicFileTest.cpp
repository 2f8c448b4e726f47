/*
 * Checks that a file is replaced as a whole or not at all. Successful writes leave just the
 * target, and failed ones report an error, keep the old content and remove their temporary file.
 * Temporaries carry the writer's process id in their name, which lets a later write to the same
 * target clear away those of processes that have ended.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "runtime/AtomicFile.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

namespace {

using rt::AtomicFile;
using testsupport::TempFolder;

TEST(AtomicFile, WritesAndReplacesLeavingNoTemporaryBehind) {
    TempFolder folder;
    ASSERT_TRUE(AtomicFile::Write(folder.File("ant.nest"), "first"));
    EXPECT_EQ(folder.Read("ant.nest"), "first");
    ASSERT_TRUE(AtomicFile::Write(folder.File("ant.nest"), "second, longer"));
    ASSERT_TRUE(AtomicFile::Write(folder.File("ant.nest"), "3"));
    EXPECT_EQ(folder.Read("ant.nest"), "3");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"ant.nest"}));
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndCleansUp) {
    struct Case {
        const char* name;
        // Sets up the failure; returns false when this machine cannot make it happen.
        std::function<bool(TempFolder&, std::function<AtomicFile::Result()>&)> arrange;
    };
    const std::string big(4096, 'x');
    const std::vector<Case> cases{
        {"write fails halfway (file size limit)",
         [&](TempFolder& f, std::function<AtomicFile::Result()>& write) {
             write = [&f, &big] {
                 // The limit lives only inside the lambda, so it is lifted before the test reads
                 // the folder. 4096 bytes against 100 make the write break off partway.
                 testsupport::FileSizeLimit limit(100);
                 return AtomicFile::Write(f.File("ant.nest"), big);
             };
             return true;
         }},
        {"read-only folder",
         [&](TempFolder& f, std::function<AtomicFile::Result()>& write) {
             write = [&f, &big] {
                 testsupport::ReadOnlyFolder readOnly(f.path());
                 // An ok result with the text skip is a marker for the loop below, which reports
                 // it as a test failure, so a case that could not be tried does not pass
                 // unnoticed.
                 if (!readOnly.effective()) return AtomicFile::Result{true, "skip"};
                 return AtomicFile::Write(f.File("ant.nest"), big);
             };
             return true;
         }},
        {"the target is a folder that cannot be replaced",
         [&](TempFolder& f, std::function<AtomicFile::Result()>& write) {
             std::filesystem::create_directory(f.File("settings.json"));
             // The file inside matters: a folder with content cannot be replaced by a rename.
             f.Write("settings.json/inside", "x");
             write = [&f, &big] { return AtomicFile::Write(f.File("settings.json"), big); };
             return true;
         }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.Write("ant.nest", "old content");
        std::function<AtomicFile::Result()> write;
        ASSERT_TRUE(c.arrange(folder, write)) << c.name;
        const AtomicFile::Result result = write();
        if (result.ok && result.error == "skip") {
            ADD_FAILURE() << c.name << ": this machine cannot make a folder read-only";
            continue;
        }
        EXPECT_FALSE(result) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
        EXPECT_EQ(folder.Read("ant.nest"), "old content") << c.name;
        for (const std::string& name : folder.Files()) EXPECT_EQ(name.find(".tmp."), std::string::npos) << c.name << ": " << name;
    }
}

TEST(AtomicFile, AMissingFolderIsAFailureNotACrash) {
    TempFolder folder;
    const AtomicFile::Result result = AtomicFile::Write(folder.File("gone/ant.nest"), "x");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("gone"), std::string::npos) << result.error;
    // Joining an empty name leaves a path that ends in a separator and names no file.
    EXPECT_FALSE(AtomicFile::Write(folder.path() / "", "x"));
}

TEST(AtomicFile, RemovesTemporariesOfDeadWritersOnly) {
    TempFolder folder;
    // The child ends at once and is then waited for, which yields the id of a process that is
    // gone. Without the wait it would linger as a zombie whose id still exists. _exit skips the
    // exit handlers and buffers copied from the test process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = "ant.nest.tmp." + std::to_string(child) + ".Ab12Cd";
    const std::string alive = "ant.nest.tmp." + std::to_string(::getpid()) + ".Ef34Gh";
    folder.Write(dead, "half");
    folder.Write(alive, "in progress");
    folder.Write("ant.nest.tmp.notapid", "?");
    // The writer is dead here too, but the temporary belongs to another target, so writing
    // ant.nest must not touch it.
    folder.Write("other.tmp." + std::to_string(child) + ".Ij56Kl", "not ours");
    ASSERT_TRUE(AtomicFile::Write(folder.File("ant.nest"), "new"));
    EXPECT_EQ(folder.Files(),
              (std::vector<std::string>{"ant.nest", alive, "ant.nest.tmp.notapid", "other.tmp." + std::to_string(child) + ".Ij56Kl"}));
}

} // namespace
