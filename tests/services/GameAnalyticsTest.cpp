/*
 * Checks the analytics events from the call to the written line. GameAnalytics passes each event
 * to the AnalyticsSink registered with the scene, and a memory sink lets the test compare the JSON
 * exactly. Without a sink the call has no effect and logs nothing. The file sink is tested alone,
 * for appending and for a path it cannot open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/Log.h"
#include "runtime/Scene.h"
#include "runtime/analytics/FileAnalyticsSink.h"
#include "runtime/analytics/MemoryAnalyticsSink.h"
#include "services/GameAnalytics.h"
#include "support/TempFolder.h"

namespace myrmica {
namespace {

TEST(GameAnalytics, EachOperationSendsItsEventWithItsParameters) {
    struct Case {
        std::function<void(GameAnalytics&)> send;
        const char* json;
    };
    // The strings are compared whole, so spelling, letter case and parameter order all count. The
    // colon in "SearchID:" is part of the parameter's name, and the umlaut is expected unescaped.
    const Case cases[] = {
        {[](GameAnalytics& a) { a.Win(1234); }, R"({"name":"win","parameters":{"Score":1234}})"},
        {[](GameAnalytics& a) { a.GameOver(80, 3, "Die Königin ist verhungert"); },
         R"({"name":"gameOver","parameters":{"Score":80,"Year":3,"Reason":"Die Königin ist verhungert"}})"},
        {[](GameAnalytics& a) { a.RoomBuilt("nursery"); }, R"({"name":"room built","parameters":{"Name":"nursery"}})"},
        {[](GameAnalytics& a) { a.SaveError(); }, R"({"name":"Showed Saving","parameters":{}})"},
        {[](GameAnalytics& a) { a.AIError(); }, R"({"name":"aierror","parameters":{}})"},
        {[](GameAnalytics& a) { a.AIDroneError(); }, R"({"name":"aiDroneerror","parameters":{}})"},
        {[](GameAnalytics& a) { a.AINestNull(); }, R"({"name":"AINestNullOnCreate","parameters":{}})"},
        {[](GameAnalytics& a) { a.AINotFound(); }, R"({"name":"AInotFoundinReceiver","parameters":{}})"},
        {[](GameAnalytics& a) { a.AINestError(7); }, R"({"name":"AINestError","parameters":{"SearchID:":7}})"},
        {[](GameAnalytics& a) { a.FightPopupError(); }, R"({"name":"ST null in FightPopUp","parameters":{}})"},
        {[](GameAnalytics& a) { a.HarvestPopupError(); }, R"({"name":"ST null in HarvestPopUp","parameters":{}})"},
    };
    rt::Scene scene;
    rt::MemoryAnalyticsSink sink;
    scene.SetService<rt::AnalyticsSink>(&sink);
    auto* analytics = GameAnalytics::Instance(scene);
    ASSERT_NE(analytics, nullptr);
    for (const auto& c : cases) {
        c.send(*analytics);
        // Takes only what came since the last call, so a size of 1 shows that this operation sent
        // exactly one event.
        const auto lines = sink.TakeSinceLastTake();
        ASSERT_EQ(lines.size(), 1u) << c.json;
        EXPECT_EQ(lines.front(), c.json);
    }
}

TEST(GameAnalytics, WithoutASinkNothingHappens) {
    rt::Scene scene;
    // The component is added by hand to a bare scene in which no sink was registered.
    scene.CreateObject("Analytics").AddComponent<GameAnalytics>().Win(5);
    EXPECT_TRUE(scene.log().Entries().empty());
}

TEST(FileAnalyticsSink, AppendsLinesAndReportsAnUnwritableFileOnce) {
    testsupport::TempFolder folder;
    rt::Log log;
    rt::FileAnalyticsSink sink(folder.File("analytics.jsonl"), &log);
    sink.Send({"win", {{"Score", 1}}});
    sink.Send({"win", {{"Score", 2}}});
    // The file is read while the sink still exists, so each Send must already have put its line,
    // with the line break, into the file.
    EXPECT_EQ(folder.Read("analytics.jsonl"), "{\"name\":\"win\",\"parameters\":{\"Score\":1}}\n"
                                              "{\"name\":\"win\",\"parameters\":{\"Score\":2}}\n");
    // The parent folders do not exist, and the sink is expected not to create them.
    rt::FileAnalyticsSink broken(folder.File("no/such/folder/analytics.jsonl"), &log);
    broken.Send({"win", {}});
    broken.Send({"win", {}});
    // Both sinks share this log, so a count of 1 shows two things: the second failure was not
    // repeated, and the working sink reported nothing.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries().front().level, rt::LogLevel::Warning);
}

} // namespace
} // namespace myrmica
