/*
 * Covers the calendar: how a year is drawn, how the turn position moves through it, and what the
 * season queries answer. Turn's functions are static and keep their state in the colony of the
 * given scene, so a test sets the position or the seasons there and asks Turn afterwards. Drawn
 * years depend on the scene's random generator, which ForceYear seeds to get chosen quarter
 * lengths.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CoreWorld.h"
#include "core/Turn.h"

namespace myrmica::testing {
namespace {

using S = Season;

// Seeds the game generator so that the next year drawn has these quarter lengths.
void ForceYear(CoreWorld& w, std::array<int, 4> lengths) {
    // The search has no upper limit and ends when a seed fits, so the wanted lengths must lie in
    // the drawn ranges: 2 to 4 for the first three quarters and 3 to 6 for winter.
    for (std::uint64_t seed = 1;; ++seed) {
        rt::Random probe(seed);
        // Braces fix the evaluation from left to right. The draws must have the same order and
        // ranges as those of GenerateNewYear, or the seed found would give another year.
        const std::array<int, 4> drawn{probe.Between(2, 4), probe.Between(2, 4), probe.Between(2, 4), probe.Between(3, 6)};
        if (drawn == lengths) {
            // Reseeding starts the sequence again, so nothing else may draw from this generator
            // before the year is generated.
            w.scene.random().Seed(seed);
            return;
        }
    }
}

struct YearCase {
    std::array<int, 4> lengths;
    std::vector<Season> calendar;
    std::string logLine;
};

class YearLayout : public ::testing::TestWithParam<YearCase> {};

// A quarter starts with its early season and ends with its late one, and the turns between take
// the middle season. A spring of 2 has no middle, while a spring of 4 has two middle turns. The
// position is set to 3 to show that drawing a year does not move it.
TEST_P(YearLayout, FollowsTheDrawnQuarterLengths) {
    CoreWorld w;
    ForceYear(w, GetParam().lengths);
    w.colony.SetTurn(3);
    Turn::GenerateNewYear(w.scene);
    EXPECT_EQ(w.colony.Seasons(), GetParam().calendar);
    EXPECT_EQ(w.colony.Turn(), 3);
    EXPECT_EQ(w.LogTexts().back(), GetParam().logLine);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, YearLayout,
    ::testing::Values(
        YearCase{{2, 2, 2, 3},
                 {S::EarlySpring, S::LateSpring, S::EarlySummer, S::LateSummer, S::EarlyAutumn, S::LateAutumn, S::EarlyWinter, S::Winter,
                  S::LateWinter},
                 "Year length: 9 EarlySpring LateSpring EarlySummer LateSummer EarlyAutumn LateAutumn EarlyWinter Winter LateWinter"},
        YearCase{{4, 3, 2, 6},
                 {S::EarlySpring, S::Spring, S::Spring, S::LateSpring, S::EarlySummer, S::Summer, S::LateSummer, S::EarlyAutumn,
                  S::LateAutumn, S::EarlyWinter, S::Winter, S::Winter, S::Winter, S::Winter, S::LateWinter},
                 "Year length: 15 EarlySpring Spring Spring LateSpring EarlySummer Summer LateSummer EarlyAutumn LateAutumn "
                 "EarlyWinter Winter Winter Winter Winter LateWinter"},
        YearCase{{4, 4, 4, 6},
                 {S::EarlySpring, S::Spring, S::Spring, S::LateSpring, S::EarlySummer, S::Summer, S::Summer, S::LateSummer, S::EarlyAutumn,
                  S::Autumn, S::Autumn, S::LateAutumn, S::EarlyWinter, S::Winter, S::Winter, S::Winter, S::Winter, S::LateWinter},
                 "Year length: 18 EarlySpring Spring Spring LateSpring EarlySummer Summer Summer LateSummer EarlyAutumn Autumn "
                 "Autumn LateAutumn EarlyWinter Winter Winter Winter Winter LateWinter"}));

TEST(Turn, EveryDrawnYearHasNineToEighteenTurnsInSeasonOrder) {
    CoreWorld w(77);
    for (int year = 0; year < 200; ++year) {
        Turn::GenerateNewYear(w.scene);
        const auto& calendar = w.colony.Seasons();
        // The bounds are the sums of the shortest and longest quarters: 2 + 2 + 2 + 3 = 9 and 4 +
        // 4 + 4 + 6 = 18.
        ASSERT_GE(calendar.size(), 9u);
        ASSERT_LE(calendar.size(), 18u);
        EXPECT_EQ(calendar.front(), S::EarlySpring);
        EXPECT_EQ(calendar.back(), S::LateWinter);
        // Sorting compares the enum values, so this relies on Season being declared in the order
        // of the year.
        EXPECT_TRUE(std::is_sorted(calendar.begin(), calendar.end()));
    }
}

TEST(Turn, TheLastTurnOfAYearStartsTheNextBeforeAnnouncingIt) {
    CoreWorld w;
    w.colony.SetTurn(11); // last turn of the default twelve-turn calendar
    std::size_t lengthSeen = 0;
    int yearSeen = -1;
    int key = 0;
    // The listener takes its readings while the turn is announced, which shows that the new
    // calendar and year are in place by then. The address of key identifies it for removal.
    Turn::AddNextTurnListener(w.scene, &key, [&] {
        lengthSeen = w.colony.Seasons().size();
        yearSeen = w.colony.YearCounter();
    });
    ForceYear(w, {2, 2, 2, 3});
    EXPECT_TRUE(Turn::IsItLastTurn(w.scene));
    Turn::IncreaseTurn(w.scene);
    EXPECT_EQ(w.colony.Turn(), 0);
    EXPECT_TRUE(Turn::IsItFirstTurn(w.scene));
    EXPECT_EQ(lengthSeen, 9u);
    EXPECT_EQ(yearSeen, 1);

    Turn::IncreaseTurn(w.scene);
    EXPECT_EQ(w.colony.Turn(), 1);
    EXPECT_EQ(yearSeen, 1);
    Turn::RemoveNextTurnListener(w.scene, &key);
    // Resetting to -1 makes a late call of the removed listener visible.
    yearSeen = -1;
    Turn::IncreaseTurn(w.scene);
    EXPECT_EQ(yearSeen, -1);
}

TEST(Turn, HibernatingJumpsToTheLastTurnSoTheNextAdvanceStartsANewYear) {
    CoreWorld w;
    w.colony.SetTurn(9);
    // Hibernating moves the position to 11 but leaves the year alone; the following advance makes
    // the change.
    Turn::Hibernate(w.scene);
    EXPECT_EQ(w.colony.Turn(), 11);
    Turn::IncreaseTurn(w.scene);
    EXPECT_EQ(w.colony.YearCounter(), 1);
    EXPECT_EQ(w.colony.Turn(), 0);
}

TEST(Turn, QuartersOfTheCurrentSeason) {
    CoreWorld w;
    struct Case {
        int turn;
        bool autumn;
        bool winter;
    };
    // The cases stand at the borders of the default calendar: turn 5 ends summer, 6 to 8 are
    // autumn, and 9 to 11 are winter.
    for (const Case c : {Case{5, false, false}, Case{6, true, false}, Case{8, true, false}, Case{9, false, true}, Case{11, false, true}}) {
        w.colony.SetTurn(c.turn);
        EXPECT_EQ(Turn::IsItAutumn(w.scene), c.autumn) << c.turn;
        EXPECT_EQ(Turn::IsItWinter(w.scene), c.winter) << c.turn;
    }
    // The loop left the colony on turn 11.
    EXPECT_EQ(Turn::GetCurrentSeasonName(w.scene), "Season/LateWinter");
    w.colony.SetTurn(1);
    EXPECT_EQ(Turn::GetCurrentSeasonName(w.scene), "Season/MidSpring");
}

TEST(Turn, APositionBeyondTheCalendarReadsAsSummerAndKeepsCounting) {
    CoreWorld w;
    // Position 14 lies past the twelve entries. It is not the last turn either, so advancing
    // counts on to 15 and starts no new year.
    w.colony.SetTurn(14);
    EXPECT_EQ(Turn::CurrentSeason(w.scene), S::Summer);
    EXPECT_EQ(w.scene.log().Entries().back().level, rt::LogLevel::Error);
    EXPECT_EQ(w.scene.log().Entries().back().text, "Turn out of Seasonbounds");
    EXPECT_FALSE(Turn::IsItLastTurn(w.scene));
    Turn::IncreaseTurn(w.scene);
    EXPECT_EQ(w.colony.Turn(), 15);
    EXPECT_EQ(w.colony.YearCounter(), 0);
    w.colony.SetTurn(-2);
    EXPECT_EQ(Turn::CurrentSeason(w.scene), S::Summer);
    EXPECT_EQ(Turn::GenerateSeasonBar(w.scene), (std::array<int, 6>{}));
}

// The six places begin with the turn before the current one. On turn 5 they cover entries 4 to 9:
// two of autumn (2), three of winter (3), and one past the end (0). Spring and summer read 0 as
// well, so a 0 alone does not tell the two apart.
TEST(Turn, TheSeasonBarStartsOneTurnBackAndStopsAtTheYearsEnd) {
    CoreWorld w;
    w.colony.SetSeasons({S::EarlySpring, S::LateSpring, S::EarlySummer, S::LateSummer, S::EarlyAutumn, S::LateAutumn, S::EarlyWinter,
                         S::Winter, S::LateWinter});
    struct Case {
        int turn;
        std::array<int, 6> bar;
    };
    for (const Case& c :
         {Case{0, {3, 0, 0, 0, 0, 0}}, Case{1, {0, 0, 0, 0, 2, 2}}, Case{5, {2, 2, 3, 3, 3, 0}}, Case{8, {3, 3, 0, 0, 0, 0}}}) {
        w.colony.SetTurn(c.turn);
        EXPECT_EQ(Turn::GenerateSeasonBar(w.scene), c.bar) << c.turn;
    }
}

} // namespace
} // namespace myrmica::testing
