/*
 * Covers what outlasts a single game: the high-score list, the score label and board that show it,
 * and the statistics counters. EndWorld adds a ScoreSaver to the core, and the tests write and
 * read its ranks directly through the settings store that the components share. The display
 * components refresh when their object becomes active, so tests switch the holder off and on to
 * show a screen again. Flush counts tell whether and when the store was written out.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "CoreWorld.h"
#include "core/ScoreBoard.h"
#include "core/ScorePuller.h"
#include "core/ScoreSaver.h"
#include "core/ShowStats.h"
#include "core/StatsHandler.h"

namespace myrmica::testing {
namespace {

// The label puts this text on a new line when it saves the score, but after a space when it merely
// asks.
constexpr const char* kNewBest = "EndScreen/NewBest";

// The core plus a high-score list.
struct EndWorld : CoreWorld {
    // The base class is constructed first, so scene already exists when the saver is created in
    // it.
    EndWorld() : saver(scene.CreateObject("ScoreSaver").AddComponent<ScoreSaver>()) {}

    // Ranks beyond the given scores get no key at all, which lets a test tell an empty store from
    // one full of zeros.
    void StoreScores(const std::vector<int>& scores) {
        for (std::size_t rank = 0; rank < scores.size(); ++rank) settings.SetInt(ScoreSaver::RankKey(static_cast<int>(rank)), scores[rank]);
    }
    // An absent rank reads as 0, so the result has kRanks values even for a short list.
    std::vector<int> StoredScores() {
        std::vector<int> scores;
        for (int rank = 0; rank < ScoreSaver::kRanks; ++rank) scores.push_back(settings.GetInt(ScoreSaver::RankKey(rank)));
        return scores;
    }

    ScoreSaver& saver;
};

struct HighScoreCase {
    const char* name;
    std::vector<int> stored; // rank 0 first; fewer than five leaves the rest absent
    int score;
    std::vector<int> after;
    bool newBest;
};

void PrintTo(const HighScoreCase& c, std::ostream* os) { *os << c.name; }

class HighScores : public ::testing::TestWithParam<HighScoreCase> {};

// The question has to come before SaveScore, which changes the list it is judged against. The
// unchanged entry count shows that asking wrote nothing, and the single flush must then belong to
// the saving.
TEST_P(HighScores, TheFiveBestAreKeptBestFirst) {
    const HighScoreCase& p = GetParam();
    EndWorld w;
    w.StoreScores(p.stored);
    w.colony.SetScore(p.score);
    // Asking first stores nothing.
    EXPECT_EQ(w.saver.IsHighscore(), p.newBest);
    EXPECT_EQ(w.settings.entries().size(), p.stored.size());
    EXPECT_EQ(w.saver.SaveScore(), p.newBest);
    EXPECT_EQ(w.StoredScores(), p.after);
    EXPECT_EQ(w.settings.flushes, 1);
}

// In "middle", 250 goes in between 300 and 200 and pushes 100 off the end. A tie with the best
// counts as a new best, and so does a 0 when nothing is stored yet.
INSTANTIATE_TEST_SUITE_P(Cases, HighScores,
                         ::testing::Values(HighScoreCase{"middle", {500, 400, 300, 200, 100}, 250, {500, 400, 300, 250, 200}, false},
                                           HighScoreCase{"below all", {500, 400, 300, 200, 100}, 50, {500, 400, 300, 200, 100}, false},
                                           HighScoreCase{
                                               "equal to the best", {500, 400, 300, 200, 100}, 500, {500, 500, 400, 300, 200}, true},
                                           HighScoreCase{"above all", {500, 400}, 900, {900, 500, 400, 0, 0}, true},
                                           HighScoreCase{"first ever, zero", {}, 0, {0, 0, 0, 0, 0}, true},
                                           HighScoreCase{"first ever", {}, 75, {75, 0, 0, 0, 0}, true},
                                           // A damaged store in any order is sorted before the new score is placed.
                                           HighScoreCase{"unsorted store", {100, 500, 300}, 200, {500, 300, 200, 100, 0}, false}));

// With saving enabled, 400 against a best of 300 is placed in the list and announced. With saving
// disabled the list keeps its single 300, yet a score of 300 is still announced because a tie
// counts.
TEST(ScoreLabel, ShowsTheScoreAndAnnouncesANewBest) {
    struct Case {
        bool savingEnabled;
        int best;
        int score;
        std::string text;
        std::vector<int> after;
    };
    const Case cases[] = {
        {true, 300, 400, std::string("400\n") + kNewBest, {400, 300, 0, 0, 0}},
        {true, 300, 200, "200", {300, 200, 0, 0, 0}},
        {false, 300, 300, std::string("300 ") + kNewBest, {300, 0, 0, 0, 0}},
        {false, 300, 299, "299", {300, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EndWorld w;
        w.StoreScores({c.best});
        w.colony.SetScore(c.score);
        auto& holder = w.scene.CreateObject("Score");
        // The holder stays inactive until savingScript and savingEnabled are set, because the
        // label does its work on activation and would otherwise run without them.
        holder.SetActive(false);
        auto& label = holder.AddComponent<ScorePuller>();
        label.savingScript = &w.saver;
        label.savingEnabled = c.savingEnabled;
        holder.SetActive(true); // the screen is shown
        EXPECT_EQ(label.text, c.text) << c.savingEnabled << " " << c.score;
        EXPECT_EQ(w.StoredScores(), c.after) << c.savingEnabled << " " << c.score;
    }
}

TEST(ScoreBoard, ShowsEachRankOrEmpty) {
    EndWorld w;
    auto& holder = w.scene.CreateObject("Board");
    holder.SetActive(false);
    auto& board = holder.AddComponent<ScoreBoard>();
    holder.SetActive(true);
    // A first start: five empty ranks.
    EXPECT_EQ(board.hscores,
              (std::array<std::string, 5>{"1: Tile/Empty", "2: Tile/Empty", "3: Tile/Empty", "4: Tile/Empty", "5: Tile/Empty"}));

    w.colony.SetScore(1250);
    w.saver.SaveScore();
    w.colony.SetScore(300);
    w.saver.SaveScore();
    // The board reads the ranks when it is shown, so it has to be hidden and shown again to pick
    // up the two saved scores.
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_EQ(board.hscores,
              (std::array<std::string, 5>{"1: 1250 Points", "2: 300 Points", "3: Tile/Empty", "4: Tile/Empty", "5: Tile/Empty"}));
}

TEST(Statistics, AreCountedOverAGameAndClearedByTheNext) {
    EndWorld w;
    auto& holder = w.scene.CreateObject("Stats");
    holder.SetActive(false);
    auto& screen = holder.AddComponent<ShowStats>();
    holder.SetActive(true);
    EXPECT_EQ((std::array<std::string, 5>{screen.workers, screen.soldiers, screen.drones, screen.chd, screen.prot}),
              (std::array<std::string, 5>{"0", "0", "0", "0", "0"}));

    w.Edit([](PlayerColony& c) {
        c.larva = 3;
        c.foodProtein = 100;
        c.foodCarbon = 100;
    });
    w.logic.HatchWorker();
    w.logic.HatchSoldier();
    w.logic.HatchWorker();
    // This adds 40 to the third counter after the hatches, giving 2 workers, 1 soldier and 40; the
    // drone and prot counters stay at 0.
    StatsHandler::CHD(w.scene, 40);
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_EQ((std::array<std::string, 5>{screen.workers, screen.soldiers, screen.drones, screen.chd, screen.prot}),
              (std::array<std::string, 5>{"2", "1", "0", "40", "0"}));

    // Loading a game keeps them; a new game clears what was counted and creates nothing.
    w.logic.StartGame(true);
    EXPECT_EQ(StatsHandler::GetStats(w.scene), (std::array<int, 5>{2, 1, 0, 40, 0}));
    w.logic.StartGame(false);
    EXPECT_EQ(StatsHandler::GetStats(w.scene), (std::array<int, 5>{0, 0, 0, 0, 0}));
    // GetStats gives 0 for a cleared counter and for one that was never written, so the keys
    // themselves are checked: the worker key remains, and no drone key appears.
    EXPECT_TRUE(w.settings.HasKey(StatsHandler::workerPref));
    EXPECT_FALSE(w.settings.HasKey(StatsHandler::dronePref));
}

// The listener copies the flush count at the moment of the event. A 1 there means the flush came
// before the announcement, -1 would mean the listener never ran, and the final 1 rules out a
// second flush later in the turn.
TEST(Statistics, EveryTurnFlushesTheStoreFirst) {
    EndWorld w;
    w.colony.SetTurn(2);
    int flushesWhenTheTurnWasAnnounced = -1;
    EventManager::StartListening(w.scene, "ge_nextturn", &flushesWhenTheTurnWasAnnounced,
                                 [&] { flushesWhenTheTurnWasAnnounced = w.settings.flushes; });
    w.logic.NextTurn();
    EXPECT_EQ(flushesWhenTheTurnWasAnnounced, 1);
    EXPECT_EQ(w.settings.flushes, 1);
}

} // namespace
} // namespace myrmica::testing
