#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "runtime/Log.h"
#include "runtime/net/RemoteSettings.h"

namespace {

struct AnsweringFetcher : rt::HttpFetcher {
    rt::HttpResponse Get(const rt::HttpRequest&) override { return {true, 200, R"({"infobox":true})", {}}; }
};

// A game resting until something happens is told on the worker's thread that the answer is
// in; the values change only when the game's thread takes it.
TEST(RemoteSettings, TellsWhenTheFetchHasFinished) {
    AnsweringFetcher fetcher;
    rt::Log log;
    rt::RemoteSettings::Config config;
    config.address = "https://example.org/settings.json";
    config.keys = {{"infobox", rt::RemoteSettings::Kind::Bool}};
    rt::RemoteSettings remote(&fetcher, config, &log);
    ASSERT_TRUE(remote.Enabled());
    const std::thread::id game = std::this_thread::get_id();
    std::atomic<bool> told{false}, toldOnGame{false};
    remote.SetFinishedListener([&] {
        toldOnGame = std::this_thread::get_id() == game;
        told = true;
    });
    remote.FetchConfigs();
    remote.WaitForFetch();
    EXPECT_TRUE(told);
    EXPECT_FALSE(toldOnGame);
    EXPECT_FALSE(remote.GetBool("infobox", false));
    EXPECT_EQ(remote.TakeCompletion(), rt::RemoteSettings::Origin::Remote);
    EXPECT_TRUE(remote.GetBool("infobox", false));
}

} // namespace
