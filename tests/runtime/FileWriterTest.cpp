#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/FileWriter.h"

namespace {

using rt::FileWriter;
using namespace std::chrono_literals;

// Jobs of several files, each one slow enough that the next ones are queued behind it: they
// run one at a time, in the order given, away from the game's thread when there is one, and
// every result comes back on the game's thread, in the same order, once it is delivered.
TEST(FileWriter, RunsJobsInOrderAndReportsOnTheGamesThread) {
    struct Case {
        const char* name;
        bool threaded;
    };
    for (const Case& c : {Case{"on its own thread", true}, Case{"without a thread", false}}) {
        SCOPED_TRACE(c.name);
        FileWriter writer(c.threaded);
        const std::thread::id game = std::this_thread::get_id();
        std::vector<std::string> ran, delivered;
        std::atomic<int> running{0};
        bool overlapped = false, workedOnGame = false, doneOffGame = false;
        for (const std::string file : {"ant.nest", "settings.json", "ant.nest", "ant.nest"}) {
            writer.Submit(
                file,
                [&, file] {
                    overlapped = overlapped || running.fetch_add(1) != 0;
                    workedOnGame = workedOnGame || std::this_thread::get_id() == game;
                    std::this_thread::sleep_for(2ms);
                    ran.push_back(file);
                    running.fetch_sub(1);
                    return file + " written";
                },
                [&](const std::string& result) {
                    doneOffGame = doneOffGame || std::this_thread::get_id() != game;
                    delivered.push_back(result);
                });
        }
        writer.Finish();
        const std::vector<std::string> order{"ant.nest", "settings.json", "ant.nest", "ant.nest"};
        EXPECT_EQ(ran, order);
        EXPECT_EQ(delivered,
                  (std::vector<std::string>{"ant.nest written", "settings.json written", "ant.nest written", "ant.nest written"}));
        EXPECT_FALSE(overlapped);
        EXPECT_EQ(workedOnGame, !c.threaded);
        EXPECT_FALSE(doneOffGame);
    }
}

// A result waits for Deliver; waiting for one file delivers it, whatever the other files do.
TEST(FileWriter, WaitingForAFileEndsWithItsWriteAndItsResult) {
    FileWriter writer;
    ASSERT_TRUE(writer.threaded()) << "this build has no writer thread";
    std::atomic<bool> saveMayEnd{false}, settingsMayEnd{false};
    bool saved = false, settingsDone = false;
    const auto blockedUntil = [](std::atomic<bool>& flag) {
        return [&flag] {
            while (!flag) std::this_thread::sleep_for(1ms);
            return true;
        };
    };
    writer.Submit("ant.nest", blockedUntil(saveMayEnd), [&](bool ok) { saved = ok; });
    writer.Submit("settings.json", blockedUntil(settingsMayEnd), [&](bool ok) { settingsDone = ok; });
    EXPECT_FALSE(saved);
    std::thread later([&] {
        std::this_thread::sleep_for(10ms);
        saveMayEnd = true;
    });
    writer.Wait("ant.nest");
    later.join();
    EXPECT_TRUE(saved);
    EXPECT_FALSE(settingsDone);
    settingsMayEnd = true;
    writer.Finish();
    EXPECT_TRUE(settingsDone);
}

// A game resting until something happens is told on the writer's thread that a job has
// finished; its result still waits for Deliver on the game's thread.
TEST(FileWriter, TellsWhenAJobHasFinished) {
    FileWriter writer;
    ASSERT_TRUE(writer.threaded()) << "this build has no writer thread";
    const std::thread::id game = std::this_thread::get_id();
    std::atomic<int> told{0};
    std::atomic<bool> toldOnGame{false};
    writer.SetFinishedListener([&] {
        toldOnGame = toldOnGame || std::this_thread::get_id() == game;
        ++told;
    });
    bool delivered = false;
    writer.Submit(
        "ant.nest", [] { return true; }, [&](bool ok) { delivered = ok; });
    for (int i = 0; i < 2000 && told == 0; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(toldOnGame);
    EXPECT_FALSE(delivered);
    writer.Deliver();
    EXPECT_TRUE(delivered);
}

// A game that quits with writes under way still has them written: the writer that goes waits
// for every job, slow ones queued behind each other included, and hears no result after.
TEST(FileWriter, AWriterThatGoesWaitsForItsWrites) {
    std::vector<std::string> written;
    bool heard = false;
    {
        FileWriter writer;
        ASSERT_TRUE(writer.threaded()) << "this build has no writer thread";
        for (const std::string file : {"ant.nest", "settings.json"})
            writer.Submit(
                file,
                [&written, file] {
                    std::this_thread::sleep_for(5ms);
                    written.push_back(file);
                    return true;
                },
                [&heard](bool) { heard = true; });
    }
    EXPECT_EQ(written, (std::vector<std::string>{"ant.nest", "settings.json"}));
    EXPECT_FALSE(heard);
}

// What a job throws comes out where its result would have gone, as it would without the
// thread, and the writer goes on with the next job.
TEST(FileWriter, AJobThatThrowsFailsWhereItsResultIsDelivered) {
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "threaded" : "at once");
        FileWriter writer(threaded);
        const auto submitFailing = [&] {
            writer.Submit(
                "ant.nest", []() -> int { throw std::runtime_error("out of memory"); }, [](int) {});
        };
        if (threaded) {
            submitFailing();
            EXPECT_THROW(writer.Finish(), std::runtime_error);
        } else {
            EXPECT_THROW(submitFailing(), std::runtime_error);
        }
        int after = 0;
        writer.Submit(
            "ant.nest", [] { return 7; }, [&](int n) { after = n; });
        writer.Finish();
        EXPECT_EQ(after, 7);
    }
}

} // namespace
