#pragma once
#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace rt {

class TriggerArea;

// The scene's register of enabled trigger areas, kept by the areas themselves (OnEnable /
// OnDisable), and the trigger-enter step the scene runs once a frame after the updates. With
// no moving body enabled the step only reads each area's flag.
class TriggerWorld {
public:
    void Add(TriggerArea& area);
    void Remove(TriggerArea& area);
    // Areas in the order they were enabled (Physics sorts its results itself).
    const std::vector<TriggerArea*>& areas() const { return areas_; }
    // Fires OnTriggerEnter for pairs that started to overlap since the last step.
    void Step();

private:
    // Either order of two areas gives the same key, so a pair stays one contact when the
    // other body starts moving or this one stops.
    using Pair = std::pair<const TriggerArea*, const TriggerArea*>;
    static Pair Key(const TriggerArea* a, const TriggerArea* b);
    struct PairHash {
        std::size_t operator()(const Pair& p) const { return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second); }
    };
    std::vector<TriggerArea*> areas_;
    std::vector<TriggerArea*> snapshot_; // reused by Step
    std::unordered_set<Pair, PairHash> touching_;
};

} // namespace rt
