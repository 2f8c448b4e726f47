#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "runtime/ActionObserver.h"

namespace rt {
class Scene;
}

namespace myrmica {

// Writes the game being played as a script for the driver (myrmica-sim): a first line that
// runs the driver with the seed and the language of the game, then each click and tap as the
// driver command that does the same, with the time that passed before it. Played in a data
// folder like the one the game was played in, the script replays the game to the same save.
// A click that no driver command names is written as a comment. Attached to each scene as it
// loads; the stream is flushed after every line, so a game that ends badly is kept too.
class PlayRecorder : public rt::ActionObserver {
public:
    PlayRecorder(std::ostream& out, std::uint64_t seed);

    void Attach(rt::Scene& scene);
    void Before(rt::SceneObject& target) override;
    void After() override;

private:
    // The command for a click or tap on `target`, and the frames the driver lets pass for it.
    std::string CommandFor(rt::SceneObject& target, int& frames) const;
    void Write(const std::string& line);

    std::ostream& out_;
    std::uint64_t seed_;
    rt::Scene* scene_ = nullptr;
    bool started_ = false;
    std::int64_t lastFrame_ = 0;
    int driverFrames_ = 0;
    int depth_ = 0;
};

} // namespace myrmica
