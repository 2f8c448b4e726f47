/*
 * Keeps timed waits and per-frame routines in one list and runs them in the order they were added.
 * BeginFrame has to set the clock before Advance, because due times and the first-run rule are
 * compared with now_ and frame_. Cancelling only marks an entry; Advance erases the marked ones
 * after its loop, so the indices stay put while callbacks add or cancel entries.
 */
#include "runtime/Scheduler.h"

#include <algorithm>
#include <limits>

#include "runtime/Component.h"

namespace rt {

TimerId Scheduler::After(const Component& owner, float seconds, std::function<void()> action) {
    Entry e{next_++, owner.LifeToken(), &owner, now_ + seconds, false, std::move(action), {}, frame_};
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

TimerId Scheduler::EveryFrame(const Component& owner, std::function<bool(float)> step) {
    Entry e{next_++, owner.LifeToken(), &owner, now_, true, {}, std::move(step), frame_};
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

void Scheduler::Cancel(TimerId id) {
    for (auto& e : entries_)
        if (e.id == id) e.cancelled = true;
}

bool Scheduler::IsPending(TimerId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id && !e.cancelled; });
}

std::size_t Scheduler::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

double Scheduler::NextRunTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (e.cancelled) continue;
        next = std::min(next, e.perFrame ? now_ : e.due);
    }
    return next;
}

void Scheduler::BeginFrame(std::int64_t frame, double now) {
    frame_ = frame;
    now_ = now;
}

void Scheduler::Advance(float deltaTime) {
    // Entries added by a callback wait for the next frame: only those present now are run.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;
        // The token is tested first, because ownerPtr may be followed only while the owner still
        // exists.
        if (e.owner.expired() || !e.ownerPtr->IsAlive()) {
            e.cancelled = true;
            continue;
        }
        if (e.perFrame) {
            // A routine added in frame 5 is skipped until frame_ is 6.
            if (e.bornFrame >= frame_) continue;
            auto step = e.step; // the vector may grow inside the call
            if (!step(deltaTime)) entries_[i].cancelled = true;
        } else if (e.due <= now_) {
            // Marked and moved out before the call: the action may add entries, which can
            // reallocate the vector and leave e dangling.
            e.cancelled = true;
            auto action = std::move(e.action);
            action();
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

} // namespace rt
