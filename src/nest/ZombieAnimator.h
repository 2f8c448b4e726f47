#pragma once
#include <functional>
#include <queue>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/render/Picture.h"

namespace rt {
class Sprite;
}

namespace myrmica {

// Flips a zombie's picture through `sprites`: the frame shown is the whole part of (seconds
// since the scene was loaded x framesPerSecond), modulo the number of frames. Every frame it
// asks for that update after a random whole number of seconds from 0 to 6; the picture changes
// whenever one of those comes due.
class ZombieAnimator : public rt::Component {
public:
    static constexpr int kLongestWait = 6;

    std::vector<rt::Picture> sprites;
    float framesPerSecond = 2.f;
    rt::Weak<rt::Sprite> target;

    // The frame for a time since the scene was loaded; -1 without frames.
    int FrameAt(double seconds) const;
    std::size_t PendingUpdates() const { return due_.size(); }

protected:
    void Update() override;

private:
    void ShowFrame();

    // The times of the updates asked for, soonest first. Kept here rather than as scene timers:
    // one a frame for six seconds would fill the scene's scheduler with hundreds of entries.
    std::priority_queue<double, std::vector<double>, std::greater<>> due_;
};

} // namespace myrmica
