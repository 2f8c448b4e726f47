/*
 * Keeps the score list in the settings store, one integer key per rank. Saving reads the list,
 * adds the colony's score, sorts and writes the ranks back; IsHighscore only reads.
 */
#include "core/ScoreSaver.h"

#include <algorithm>
#include <functional>

#include "core/Constants/PlayerPrefNames.h"
#include "core/PlayerColonyController.h"
#include "runtime/Scene.h"
#include "runtime/SettingsStore.h"

namespace myrmica {

std::string ScoreSaver::RankKey(int rank) { return std::string(Constants::PlayerPrefNames::Score) + std::to_string(rank); }

int ScoreSaver::StoredScore(rt::Scene& scene, int rank) {
    const rt::SettingsStore* store = scene.Service<rt::SettingsStore>();
    return store ? store->GetInt(RankKey(rank)) : 0;
}

int ScoreSaver::CurrentScore() { return PlayerColonyController::Instance(scene())->Score(); }

std::vector<int> ScoreSaver::StoredScores(rt::Scene& scene) {
    std::vector<int> scores;
    for (int rank = 0; rank < kRanks; ++rank) scores.push_back(StoredScore(scene, rank));
    // Sorting on reading lets callers take front() as the best whatever order the keys hold. The
    // list has kRanks entries even with no store, so front() is valid.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    return scores;
}

bool ScoreSaver::SaveScore() {
    const int score = CurrentScore();
    scoreList = StoredScores(scene());
    // Equalling the best is enough: while all ranks read 0, a score of 0 is a new best too.
    isHighscore = score >= scoreList.front();
    scoreList.push_back(score);
    std::sort(scoreList.begin(), scoreList.end(), std::greater<>());
    if (rt::SettingsStore* store = scene().Service<rt::SettingsStore>()) {
        // The list holds six entries now and five are written: 50 entered into 90, 70, 40, 30, 10
        // leaves 90, 70, 50, 40, 30.
        for (int rank = 0; rank < kRanks; ++rank) store->SetInt(RankKey(rank), scoreList[static_cast<std::size_t>(rank)]);
        store->Save();
    }
    return isHighscore;
}

bool ScoreSaver::IsHighscore() { return CurrentScore() >= StoredScores(scene()).front(); }

} // namespace myrmica
