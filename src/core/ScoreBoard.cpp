/*
 * Turns the stored ranks into finished label texts, reading each rank's key directly, without
 * sorting.
 */
#include "core/ScoreBoard.h"

#include "core/Terms.h"
#include "runtime/Scene.h"

namespace myrmica {

void ScoreBoard::ShowScores() {
    rt::Scene& s = scene();
    for (int rank = 0; rank < ScoreSaver::kRanks; ++rank) {
        const int score = ScoreSaver::StoredScore(s, rank);
        std::string line = std::to_string(rank + 1) + ": ";
        // A stored 0 cannot be told from a rank never written, so both show as empty.
        line += score != 0 ? std::to_string(score) + " " + Term(s, "Points") : Term(s, "Tile/Empty");
        hscores[static_cast<std::size_t>(rank)] = std::move(line);
    }
}

} // namespace myrmica
