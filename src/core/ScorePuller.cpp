#include "core/ScorePuller.h"

#include "core/PlayerColonyController.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
constexpr const char* kNewBest = "新最高分 !";
}

void ScorePuller::ShowScore() {
    text = std::to_string(PlayerColonyController::Instance(scene())->Score());
    ScoreSaver* saver = savingScript.get();
    if (!saver) return;
    if (savingEnabled) {
        if (saver->SaveScore()) text += std::string("\n") + kNewBest;
    } else if (saver->IsHighscore()) {
        text += std::string(" ") + kNewBest;
    }
}

} // namespace myrmica
