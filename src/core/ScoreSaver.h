#pragma once
#include <string>
#include <vector>

#include "runtime/Component.h"

namespace rt {
class Scene;
}

namespace myrmica {

// The list of the five best scores, kept in the settings store under "score0" (best) to
// "score4"; a rank never written counts as 0. Equal scores both stay; the lowest drops out.
class ScoreSaver : public rt::Component {
public:
    static constexpr int kRanks = 5;

    // Enters the colony's current score into the list, writes the five best back and flushes
    // the store. True when the score is at least the best one stored before.
    bool SaveScore();
    // Whether the current score is at least the best stored score; stores nothing.
    bool IsHighscore();

    // The store key of a rank (0 = best).
    static std::string RankKey(int rank);
    // The stored score of a rank; 0 when absent or when the scene has no settings store.
    static int StoredScore(rt::Scene& scene, int rank);
    // The five stored scores, best first.
    static std::vector<int> StoredScores(rt::Scene& scene);

    // The working list of the last SaveScore, best first (the five stored ones and the new one).
    std::vector<int> scoreList;
    bool isHighscore = false;

private:
    int CurrentScore();
};

} // namespace myrmica
