/*
 * Checks command line parsing through its result alone: the action chosen, the options read, and
 * an error text when the arguments are refused.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using myrmica::app::CommandLine;
using Action = CommandLine::Action;

TEST(CommandLine, ReadsEveryOption) {
    const auto r = CommandLine::Parse({"--data-dir", "/tmp/ants", "--lang", "de", "--seed", "42", "--window", "1600x900", "--screenshot",
                                       "shot.png", "--after", "2.5", "--font-dir", "/fonts"});
    // Stops here on a refusal and prints the parser's own reason, since the options below would
    // mean nothing.
    ASSERT_EQ(r.action, Action::Run) << r.error;
    EXPECT_EQ(r.options.dataDir, "/tmp/ants");
    EXPECT_EQ(r.options.language, "de");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.windowWidth, 1600);
    EXPECT_EQ(r.options.windowHeight, 900);
    EXPECT_EQ(r.options.screenshotFile, "shot.png");
    EXPECT_FLOAT_EQ(r.options.screenshotAfter, 2.5f);
    EXPECT_EQ(r.options.fontDir, "/fonts");
}

// Help is found after a valid option, and version is answered although an unknown option follows
// it, where "--bogus" alone is refused.
TEST(CommandLine, HelpAndVersionWinWhereverTheyStand) {
    EXPECT_EQ(CommandLine::Parse({}).action, Action::Run);
    EXPECT_EQ(CommandLine::Parse({"--lang", "es", "--help"}).action, Action::Help);
    EXPECT_EQ(CommandLine::Parse({"-h"}).action, Action::Help);
    EXPECT_EQ(CommandLine::Parse({"--version", "--bogus"}).action, Action::Version);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // Covers values that are missing, empty, outside the accepted set or only partly a number, and
    // options that need another one beside them.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--lang", "fr"},
        {"--seed", "-3"},
        {"--seed", "12abc"},
        {"--window", "800"},
        {"--window", "100x50"},
        {"--after", "2"}, // without a screenshot
        {"--screenshot", "a.png", "--after", "-1"},
        {"--screenshot", "a.png", "--after", "soon"},
    };
    for (const auto& args : cases) {
        const auto r = CommandLine::Parse(args);
        // Only the first argument is printed, so cases that start with the same option share a
        // label.
        EXPECT_EQ(r.action, Action::Invalid) << args.front();
        EXPECT_FALSE(r.error.empty()) << args.front();
    }
}

} // namespace
