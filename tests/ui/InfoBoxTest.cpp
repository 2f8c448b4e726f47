/*
 * Drives the main menu's message card from a local HTTP server through the remote settings to the
 * card's text, visibility, link and log lines. A test starts the server, hands its address to
 * Boot, waits for the fetch and then ticks frames until the menu is up. The data folder outlives a
 * Boot, so a cached document can pass from one start to the next. The last test reaches the same
 * card through the text commands of the simulation driver.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "net/CurlHttpFetcher.h"
#include "runtime/DataFolder.h"
#include "runtime/Log.h"
#include "runtime/SceneManager.h"
#include "runtime/net/RecordingUrlOpener.h"
#include "runtime/net/RemoteSettings.h"
#include "scene/Scenes.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"
#include "support/TinyHttpServer.h"
#include "ui/InfoBox.h"
#include "ui/RemoteConfigManager.h"

namespace myrmica {
namespace {

using testsupport::TempFolder;
using testsupport::TinyHttpServer;

// The game's start as the app runs it (the start-up scene, its second, the main menu) with
// the remote settings at `address`, cached in the test's folder, over the real network code.
class Boot {
public:
    Boot(const TempFolder& folder, std::string address, int timeoutMs = 3000) : data_(rt::DataFolder::Open(folder.path().string(), {})) {
        rt::RemoteSettings::Config config;
        config.address = std::move(address);
        config.cacheFile = folder.File(rt::RemoteSettings::kCacheFileName);
        config.keys = RemoteConfigManager::Keys();
        // One limit serves both for connecting and for the whole request, so it also bounds how
        // long a test waits on a server that stays silent.
        config.connectTimeoutMs = config.totalTimeoutMs = timeoutMs;
        remote_ = std::make_unique<rt::RemoteSettings>(&fetcher_, std::move(config), log_.get());
        // Has to be set before the first load below, so that the start-up scene gets the log and
        // the services too.
        scenes_.SetConfigure([this](rt::Scene& scene) {
            scene.UseLog(log_);
            scene.SetService(&data_);
            scene.SetService(remote_.get());
            scene.SetService<rt::UrlOpener>(&opener_);
        });
        RegisterScenes(scenes_);
        scenes_.LoadScene(kStartupScene);
        scenes_.ProcessPendingLoad();
    }
    // Ends the scenes before any member is destroyed, since they were given pointers to the data
    // folder, the settings and the opener.
    ~Boot() { scenes_.Shutdown(); }

    // The answer comes within the start-up second.
    void AnswerArrives() { remote_->WaitForFetch(); }
    // Frames of 1/60 s until the main menu is up; the number it took.
    int ToTheMenu() {
        // The loop gives up after 600 frames, ten seconds of game time, so a start that never
        // reaches the menu cannot hang the test run.
        int frames = 0;
        while (scenes_.CurrentIndex() != kGameScene && frames < 600) Frames(1), ++frames;
        return frames;
    }
    // Pending loads are handled between ticks, so a scene that asks for another one finishes its
    // own tick first.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scenes_.Current()->Tick(1.f / 60);
            scenes_.ProcessPendingLoad();
        }
    }

    InfoBox& box() { return *InfoBox::Instance(*scenes_.Current()); }
    // Looks at the whole hierarchy: a canvas under a hidden parent counts as hidden, even if its
    // own flag is on.
    bool shown() { return box().infoBoxCanvas->activeInHierarchy(); }
    rt::Log& log() { return *log_; }
    // Log lines can end in details that vary, so only the beginning is compared. With position 0,
    // rfind tries index 0 alone, which makes it a starts-with test.
    bool Logged(rt::LogLevel level, std::string_view start) const {
        for (const rt::LogEntry& e : log_->Entries())
            if (e.level == level && e.text.rfind(start, 0) == 0) return true;
        return false;
    }
    const rt::RecordingUrlOpener& opener() const { return opener_; }

private:
    // The order of these members matters, because they are destroyed from the last to the first:
    // the scenes go before the services they point to, and the remote settings before the fetcher
    // and the log they were given.
    std::shared_ptr<rt::Log> log_ = std::make_shared<rt::Log>();
    rt::DataFolder data_;
    net::CurlHttpFetcher fetcher_;
    rt::RecordingUrlOpener opener_;
    std::unique_ptr<rt::RemoteSettings> remote_;
    rt::SceneManager scenes_;
};

constexpr auto kWarning = rt::LogLevel::Warning;
constexpr auto kMessage = rt::LogLevel::Message;

// Doubled braces in the format string give one brace each and the inner pair takes the members, so
// "a":1 is sent as {"a":1}.
std::string Document(std::string_view members) { return TinyHttpServer::Ok(fmt::format("{{{}}}", members)); }

// Each case is a complete start with its own folder and server. An empty warnings list marks an
// accepted document, and only then must the log have the fresh-settings line and the folder a
// cache file. A document with infobox false is accepted as well: its text reaches the card, which
// stays hidden.
TEST(InfoBox, TheMenuShowsWhatAFreshDocumentSaysAndNothingElse) {
    // Long enough to be refused for its size. It is sent once with its length and once without, so
    // the limit cannot rest on the Content-Length header alone.
    const std::string huge = R"({"infobox":true,"descr":")" + std::string(40000, 'x') + R"("})";
    struct Case {
        const char* name;
        std::string response;
        bool shown;
        std::string_view text;                  // the card's message
        std::vector<std::string_view> warnings; // in order, each the start of a warning line
    };
    // clang-format off
    const Case cases[] = {
        {"a message with a link", Document(R"("infobox":true,"descr":"Rain tonight","buttonurl":"https://example.org/news","other":1)"), true,
         "Rain tonight", {}},
        {"switched off, whatever the text", Document(R"("infobox":false,"descr":"Not yet")"), false, "Not yet", {}},
        {"not JSON", TinyHttpServer::Ok("<html>busy</html>"), false, "", {"Remote settings refused: not JSON", RemoteConfigManager::kDefaultLog}},
        {"a wrong type", Document(R"("infobox":"yes","descr":"Hi")"), false, "",
         {"Remote settings refused: \"infobox\" should be true or false", RemoteConfigManager::kDefaultLog}},
        {"a key twice", Document(R"("infobox":false,"infobox":true)"), false, "", {"Remote settings refused: \"infobox\" is given twice"}},
        {"not an object", TinyHttpServer::Ok("[true]"), false, "", {"Remote settings refused: the settings are not a JSON object"}},
        {"too large", TinyHttpServer::Ok(huge), false, "", {"Remote settings could not be fetched: the answer is larger", RemoteConfigManager::kDefaultLog}},
        {"too large, with no length given", TinyHttpServer::Ok(huge, false), false, "", {"Remote settings could not be fetched: the answer is larger"}},
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", false, "",
         {"Remote settings could not be fetched: the server answered with status 404", RemoteConfigManager::kDefaultLog}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TinyHttpServer server(c.response);
        Boot boot(folder, server.Url());
        boot.AnswerArrives();
        boot.ToTheMenu();
        EXPECT_EQ(boot.shown(), c.shown);
        EXPECT_EQ(boot.box().buttonText->text, c.text);
        const bool accepted = c.warnings.empty();
        EXPECT_EQ(boot.Logged(kMessage, RemoteConfigManager::kFreshLog), accepted);
        EXPECT_EQ(std::filesystem::exists(folder.File(rt::RemoteSettings::kCacheFileName)), accepted);
        std::vector<std::string> warnings;
        for (const rt::LogEntry& e : boot.log().Entries())
            if (e.level == kWarning) warnings.push_back(e.text);
        // Stops the case here if there are too few, since the loop below indexes up to the
        // expected count. Further warnings may follow, but the listed ones must come first and in
        // this order.
        ASSERT_GE(warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) EXPECT_EQ(warnings[i].rfind(c.warnings[i], 0), 0u) << warnings[i];
        // One request for the whole start: going on to the menu must not fetch again.
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_NE(server.requests()[0].find("Myrmica-Environment: production\r\n"), std::string::npos);
    }
}

TEST(InfoBox, FadesInOverTwoSecondsWhenTheMenuStarts) {
    TempFolder folder;
    TinyHttpServer server(Document(R"("infobox":true,"descr":"Hello")"));
    Boot boot(folder, server.Url());
    boot.AnswerArrives();
    boot.ToTheMenu();
    // The menu scene has just been loaded and has not ticked yet, so the fade is still at its
    // beginning.
    EXPECT_FLOAT_EQ(boot.box().infoBoxCanvasGroup->alpha, 0.f);
    // 60 frames are one second, half of the fade, hence 0.5. The 62 that follow make 122, two more
    // than the 120 needed, so rounding in the summed frame times cannot leave the fade short.
    boot.Frames(60);
    EXPECT_NEAR(boot.box().infoBoxCanvasGroup->alpha, 0.5f, 0.01f);
    boot.Frames(62);
    EXPECT_FLOAT_EQ(boot.box().infoBoxCanvasGroup->alpha, 1.f);
    EXPECT_FALSE(boot.box().fading());
}

TEST(InfoBox, AServerThatDoesNotAnswerDelaysNothingAndShowsNothing) {
    TempFolder folder;
    TinyHttpServer server({}, TinyHttpServer::Mode::Silent);
    // Ticks are game time and do not wait for the clock, so the menu comes up long before these
    // 2000 ms are over.
    Boot boot(folder, server.Url(), 2000);
    // The start-up second passes as usual while the request hangs.
    EXPECT_LE(boot.ToTheMenu(), 62);
    EXPECT_FALSE(boot.shown());
    // The fetch has neither succeeded nor failed yet, so nothing may be said about falling back to
    // the defaults.
    EXPECT_FALSE(boot.Logged(kWarning, RemoteConfigManager::kDefaultLog));
    boot.AnswerArrives();
    // Gives the scene one tick to take up the failed fetch before the log is checked.
    boot.Frames(1);
    EXPECT_TRUE(boot.Logged(kWarning, "Remote settings could not be fetched: "));
    EXPECT_TRUE(boot.Logged(kWarning, RemoteConfigManager::kDefaultLog));
    EXPECT_FALSE(boot.shown());
}

TEST(InfoBox, TheLastGoodDocumentIsUsedWhenTheServiceIsGoneOrAnswersNonsense) {
    TempFolder folder;
    const std::string cache = rt::RemoteSettings::kCacheFileName;
    int port = 0;
    std::string address;
    {
        // Lives only in this block: its end frees the port, while the port number and the address
        // are kept for the runs below.
        TinyHttpServer server(Document(R"("infobox":true,"descr":"Spring is here","buttonurl":"https://example.org/spring")"));
        port = server.port();
        address = server.Url();
        Boot first(folder, address);
        first.AnswerArrives();
        first.ToTheMenu();
        ASSERT_TRUE(first.shown());
    }
    const std::string cached = folder.Read(cache);
    const std::string elsewhere = TinyHttpServer({}).Url(); // nobody listens there once it is gone
    struct Run {
        const char* name;
        std::optional<std::string> response; // none: nothing listens
        std::string address;
        bool fromCache;
    };
    const Run runs[] = {
        {"the service is gone", std::nullopt, address, true},
        {"the service answers nonsense", TinyHttpServer::Ok("{\"infobox\":"), address, true},
        {"another service, gone too: the cache is not its own", std::nullopt, elsewhere, false},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        std::optional<TinyHttpServer> server;
        // Takes over the first server's port so that the address is the one the cache was saved
        // for. With another address the cache would not be used, as in the third run.
        if (run.response) server.emplace(*run.response, TinyHttpServer::Mode::Answer, port);
        Boot next(folder, run.address);
        next.AnswerArrives();
        next.ToTheMenu();
        EXPECT_EQ(next.shown(), run.fromCache);
        EXPECT_EQ(next.box().buttonText->text, run.fromCache ? "Spring is here" : "");
        EXPECT_EQ(next.box().buttonurl, run.fromCache ? "https://example.org/spring" : "");
        // Both fallbacks are warnings; which one appears depends on whether the cache belongs to
        // the address in use.
        EXPECT_TRUE(next.Logged(kWarning, run.fromCache ? RemoteConfigManager::kCachedLog : RemoteConfigManager::kDefaultLog));
        EXPECT_FALSE(next.Logged(kMessage, RemoteConfigManager::kFreshLog));
        if (server) {
            EXPECT_EQ(server->requests().size(), 1u);
        }
        // A failed fetch, a refused answer or a different address must leave the cache as it was,
        // which also gives each run the same starting point.
        EXPECT_EQ(folder.Read(cache), cached);
    }
}

// There are three outcomes: a web link is opened, another scheme or a malformed address is refused
// with a warning, and an empty link does neither.
TEST(InfoBox, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool opened;
        bool refused;
    };
    const Case cases[] = {
        {"https://example.org/news", true, false}, {"http://example.org/news", true, false}, {"javascript:alert(1)", false, true},
        {"file:///etc/passwd", false, true},       {"https://exa mple.org/", false, true},   {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        TempFolder folder;
        TinyHttpServer server(Document(std::string(R"("infobox":true,"descr":"Read this","buttonurl":")") + c.url + "\""));
        Boot boot(folder, server.Url());
        boot.AnswerArrives();
        boot.ToTheMenu();
        ASSERT_TRUE(boot.shown());
        // The hint shows only for a link that will open, so the address has to be judged before
        // the button is pressed.
        EXPECT_EQ(boot.box().linkHint->activeSelf(), c.opened);
        // The press is accepted in every case, even without a link; whether something opens is
        // decided after it.
        ASSERT_TRUE(boot.box().infoButton->Click());
        EXPECT_EQ(boot.opener().opened(), c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(boot.Logged(kWarning, "Refused to open the link "), c.refused);
    }
}

TEST(InfoBox, TheDriverShowsTheBoxAndPressesIt) {
    TempFolder folder;
    testsupport::SeenAllTutorials(folder);
    TinyHttpServer server(Document(R"("infobox":true,"descr":"Hello, driver","buttonurl":"https://example.org/")"));
    sim::DriverOptions options;
    options.dataDir = folder.path().string();
    options.remoteSettings = server.Url();
    std::ostringstream out, err;
    sim::Driver driver(options, out, err);
    // The order counts: the controls are dumped first, so their JSON is the first line of the
    // output, and the log is dumped after the press, so it can contain the opened link.
    std::istringstream script("dump ui\ninfo-box\ndump log\n");
    EXPECT_EQ(driver.Run(script), 0) << err.str();
    std::istringstream lines(out.str());
    std::string ui;
    std::getline(lines, ui);
    rapidjson::Document dump;
    dump.Parse(ui.c_str());
    ASSERT_TRUE(dump.IsObject()) << ui;
    const auto& box = dump["controls"]["InfoBox.infoBoxCanvas"];
    EXPECT_TRUE(box["shown"].GetBool());
    EXPECT_STREQ(box["text"].GetString(), "Hello, driver");
    EXPECT_TRUE(dump["controls"]["InfoBox.infoButton"]["interactable"].GetBool());
    EXPECT_NE(out.str().find("message: Opened the link https://example.org/"), std::string::npos) << out.str();
}

} // namespace
} // namespace myrmica
