/*
 * Turns each game outcome or fault into a named event with its parameters and passes it to the
 * sink registered as a scene service. The public methods only build the event; they all go through
 * Send, the one place that deals with the sink.
 */
#include "services/GameAnalytics.h"

#include "core/Constants/AnalyticsEvents.h"
#include "runtime/analytics/AnalyticsSink.h"

namespace myrmica {

using Events = Constants::AnalyticsEvents;

// The sink is looked up for every event and nothing is cached, so a scene without one simply drops
// the event.
void GameAnalytics::Send(rt::AnalyticsEvent event) {
    if (auto* sink = scene().Service<rt::AnalyticsSink>()) sink->Send(event);
}

void GameAnalytics::Win(int score) { Send({std::string(Events::Win), {{"Score", score}}}); }

void GameAnalytics::GameOver(int score, int year, const std::string& reason) {
    Send({std::string(Events::GameOver), {{"Score", score}, {"Year", year}, {"Reason", reason}}});
}

// The name is copied into the event, which therefore doesn't depend on the caller's view staying
// alive.
void GameAnalytics::RoomBuilt(std::string_view name) { Send({std::string(Events::RoomBuilt), {{"Name", std::string(name)}}}); }
void GameAnalytics::SaveError() { Send({std::string(Events::SaveError), {}}); }
void GameAnalytics::AIError() { Send({std::string(Events::AIError), {}}); }
void GameAnalytics::AIDroneError() { Send({std::string(Events::AIDroneError), {}}); }
void GameAnalytics::AINestNull() { Send({std::string(Events::AINestNull), {}}); }
void GameAnalytics::AINotFound() { Send({std::string(Events::AINotFound), {}}); }
// The parameter's name really ends in a colon: the dashboards know it that way.
void GameAnalytics::AINestError(int aiID) { Send({std::string(Events::AINestError), {{"SearchID:", aiID}}}); }
void GameAnalytics::FightPopupError() { Send({std::string(Events::FightPopupError), {}}); }
void GameAnalytics::HarvestPopupError() { Send({std::string(Events::HarvestPopupError), {}}); }

} // namespace myrmica
