/*
 * Builds the score label from the colony's score and lets the saver decide whether to add the
 * new-best text.
 */
#include "core/ScorePuller.h"

#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "runtime/Scene.h"

namespace myrmica {

void ScorePuller::ShowScore() {
    text = std::to_string(PlayerColonyController::Instance(scene())->Score());
    ScoreSaver* saver = savingScript.get();
    if (!saver) return;
    const std::string newBest = Term(scene(), "EndScreen/NewBest");
    if (savingEnabled) {
        // SaveScore stores and tests in one call; its result compares with the list as it was
        // before this score went in.
        if (saver->SaveScore()) text += std::string("\n") + newBest;
    } else if (saver->IsHighscore()) {
        text += std::string(" ") + newBest;
    }
}

} // namespace myrmica
