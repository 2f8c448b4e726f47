#pragma once
#include <string>

namespace myrmica {

// The two analytics reports of a game's outcome (GameAnalytics). Sent and forgotten: nothing
// waits for them and a missing sink changes nothing in play.
class GameEndAnalytics {
public:
    virtual ~GameEndAnalytics() = default;
    // A drone swarm founded a colony; sent for every founding, with the score at that moment.
    virtual void Win(int score) = 0;
    // The colony died; `reason` is the cause's title in the player's language.
    virtual void GameOver(int score, int year, const std::string& reason) = 0;
};

} // namespace myrmica
