#pragma once
#include <string>
#include <string_view>

#include "core/Hooks/GameEndAnalytics.h"
#include "core/Hooks/RoomAnalytics.h"
#include "runtime/MonoSingleton.h"
#include "runtime/analytics/AnalyticsEvent.h"

namespace myrmica {

// The game's outcomes and internal faults as analytics events, one operation per event.
// Callers go on as if nothing happened: nothing is read back, and without a sink (or with a
// failing one) the events are simply dropped.
class GameAnalytics : public rt::MonoSingleton<GameAnalytics>, public GameEndAnalytics, public RoomAnalytics {
public:
    void Win(int score) override;
    // `reason` is the game-over title in the player's language.
    void GameOver(int score, int year, const std::string& reason) override;
    // `name` is the name of the ordered room's kind, e.g. "nursery".
    void RoomBuilt(std::string_view name) override;
    void SaveError();
    void AIError();
    void AIDroneError();
    void AINestNull();
    void AINotFound();
    void AINestError(int aiID);
    void FightPopupError();
    void HarvestPopupError();

private:
    void Send(rt::AnalyticsEvent event);
};

} // namespace myrmica
