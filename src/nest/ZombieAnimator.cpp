/*
 * Draws a random wait every frame, queues the time it ends, and repaints once if any queued time
 * has come; the picture follows the current time, not the queued one.
 */
#include "nest/ZombieAnimator.h"

#include <cmath>

#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

int ZombieAnimator::FrameAt(double seconds) const {
    if (sprites.empty()) return -1;
    const auto n = static_cast<long long>(sprites.size());
    const auto whole = static_cast<long long>(std::floor(seconds * framesPerSecond));
    // The second modulo keeps a negative time in range: with 4 frames, -1 gives 3.
    return static_cast<int>(((whole % n) + n) % n);
}

void ZombieAnimator::Update() {
    rt::Scene& s = scene();
    const double now = s.timeExact();
    due_.push(now + s.presentationRandom().Range(0, kLongestWait + 1));
    bool show = false;
    while (!due_.empty() && due_.top() <= now) {
        due_.pop();
        show = true;
    }
    if (show) ShowFrame();
}

void ZombieAnimator::ShowFrame() {
    rt::Sprite* sprite = target.get();
    const int frame = FrameAt(scene().timeExact());
    if (sprite && frame >= 0) sprite->picture = sprites[static_cast<std::size_t>(frame)];
}

} // namespace myrmica
