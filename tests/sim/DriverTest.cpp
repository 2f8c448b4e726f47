#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

struct Played {
    int status;
    std::string out;
    std::string err;
};

Played Play(const std::string& script, const std::filesystem::path& dataDir, std::uint64_t seed = 1) {
    DriverOptions options;
    options.dataDir = dataDir.string();
    options.seed = seed;
    std::ostringstream out, err;
    Driver driver(options, out, err);
    std::istringstream in(script);
    const int status = driver.Run(in);
    return {status, out.str(), err.str()};
}

TEST(CommandParse, WordsCommentsAndNumbers) {
    const Command c = Command::Parse("  new-game  workers=40 chd=5   # start big", 3);
    EXPECT_EQ(c.line, 3);
    EXPECT_EQ(c.words, (std::vector<std::string>{"new-game", "workers=40", "chd=5"}));
    EXPECT_TRUE(Command::Parse("# only a comment", 1).Empty());
    EXPECT_TRUE(Command::Parse("   \t\r", 1).Empty());
    const auto named = NamedArgs({"workers=40", "chd=", "x"});
    EXPECT_EQ(named.at("workers"), "40");
    EXPECT_EQ(named.at("chd"), "");
    EXPECT_FALSE(named.contains("x"));
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_FALSE(ParseInt("12x"));
    EXPECT_FALSE(ParseInt("99999999999"));
    EXPECT_FALSE(ParseReal("nan"));
    EXPECT_DOUBLE_EQ(*ParseReal("2.5"), 2.5);
}

TEST(DriverOptionsTest, ParsesAndRejects) {
    std::string error;
    auto o = DriverOptions::Parse({"--seed", "42", "--lang", "de", "--data-dir", "/tmp/x", "script.txt"}, error);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.language, "de");
    EXPECT_EQ(o.script, "script.txt");
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--seed", "x"}, {"--lang", "fr"}, {"--frobnicate"}, {"--log"}, {"a", "b"}}) {
        DriverOptions::Parse(bad, error);
        EXPECT_FALSE(error.empty()) << bad.front();
    }
}

TEST(DriverTest, StartsOnTheMainMenuAndDumpsTheUi) {
    testsupport::TempFolder dir;
    const Played run = Play("dump ui\n", dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"screen\":\"mainMenu\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"GUILink.loadGameButton\":{\"shown\":true,\"interactable\":false"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"ErrorPopUpControl.errorMessage\":{\"shown\":false"), std::string::npos) << run.out;
}

TEST(DriverTest, RefusesBadLinesKeepsGoingAndExitsWithTwo) {
    testsupport::TempFolder dir;
    const Played run = Play("frobnicate\nwait x\nwait 0.5\ndump ui\n", dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 1: malformed: unknown command \"frobnicate\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 2: malformed:"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"screen\":\"mainMenu\""), std::string::npos) << "later lines still run";
}

TEST(DriverTest, SameScriptSameOutput) {
    testsupport::TempFolder a, b;
    const std::string script = "wait 3\ndump log\ndump ui\ndump save\n";
    const Played first = Play(script, a.path(), 7);
    const Played second = Play(script, b.path(), 7);
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.status, 0) << first.err;
}

} // namespace
} // namespace myrmica::sim
