#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "SaveWorld.h"
#include "runtime/FileWriter.h"
#include "support/TempFolder.h"

namespace myrmica::testing {
namespace {

// A thousand kills, or MYRMICA_SAVE_KILLS of them for a longer run by hand.
int Rounds() {
    const char* wanted = std::getenv("MYRMICA_SAVE_KILLS");
    const int rounds = wanted ? std::atoi(wanted) : 0;
    return rounds > 0 ? rounds : 1000;
}

// A child process saves over and over, each save one point of score above the last, and is
// killed at a random moment: with the saves written at once, and with them written on the file
// writer's thread while the game makes the next one. Whatever the moment, the folder then
// holds a save that loads, holding the last score saved before the kill or a later one, and
// nothing is moved aside.
void KillWhileSaving(bool onTheWritersThread) {
    const int kRounds = Rounds();
    testsupport::TempFolder folder;
    {
        SaveWorld first(folder.path());
        first.core.logic.Save();
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
    int lastScore = 0;
    int killedMidWrite = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rt::FileWriter writer(onTheWritersThread);
            SaveWorld w(folder.path());
            w.core.scene.SetService(&writer);
            for (int score = lastScore + 1;; ++score) {
                w.core.colony.SetScore(score);
                SaveLoad::Save(w.core.scene);
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        for (const auto& name : folder.Files())
            if (name.find(".tmp.") != std::string::npos) ++killedMidWrite;
        SaveWorld w(folder.path());
        ASSERT_EQ(SaveLoad::CheckSaves(w.core.scene), "") << "round " << round;
        ASSERT_TRUE(SaveLoad::Load(w.core.scene)) << "round " << round;
        ASSERT_GE(w.core.colony.Score(), lastScore) << "round " << round << ": an older save came back";
        lastScore = w.core.colony.Score();
    }
    for (const auto& name : folder.Files()) EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name;
    // The kills really landed inside writes, not only between them.
    EXPECT_GT(killedMidWrite, 0);
    std::cout << "[ kills    ] " << kRounds << " kills, " << killedMidWrite << " inside a write, last score " << lastScore << "\n";
    EXPECT_GT(lastScore, 1) << "new saves got through between the kills";
}

TEST(SaveCrash, AKillAtAnyMomentWhileSavingLeavesASaveThatLoads) { KillWhileSaving(false); }

TEST(SaveCrash, AKillAtAnyMomentWhileTheWriterSavesLeavesASaveThatLoads) {
    ASSERT_TRUE(rt::FileWriter::kThreaded) << "this build has no writer thread";
    KillWhileSaving(true);
}

} // namespace
} // namespace myrmica::testing
