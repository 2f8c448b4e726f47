#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class Component;
using TimerId = std::uint64_t;

// Timed waits and per-frame routines driven by the scene clock. Every entry belongs to a
// component and dies with it, so a callback never runs on a destroyed owner.
class Scheduler {
public:
    // Runs `action` on the first frame at which `seconds` have passed.
    TimerId After(const Component& owner, float seconds, std::function<void()> action);
    // Runs `step(deltaTime)` every frame, starting with the next one, until it returns false.
    TimerId EveryFrame(const Component& owner, std::function<bool(float)> step);
    void Cancel(TimerId id);
    bool IsPending(TimerId id) const;
    std::size_t PendingCount() const;
    // The scene time at which the next entry runs: now while a per-frame routine is pending,
    // infinity while nothing is (a host that has nothing else to do may sleep until then).
    double NextRunTime() const;

    // Called by the scene at the start of each frame, before the updates.
    void BeginFrame(std::int64_t frame, double now);
    // Called by the scene once per frame, after the updates.
    void Advance(float deltaTime);

private:
    struct Entry {
        TimerId id;
        std::weak_ptr<const char> owner;
        const Component* ownerPtr;
        double due; // for timed waits
        bool perFrame;
        std::function<void()> action;
        std::function<bool(float)> step;
        std::int64_t bornFrame; // per-frame routines first run on the frame after this one
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    TimerId next_ = 1;
    double now_ = 0.0;
    std::int64_t frame_ = 0;
};

} // namespace rt
