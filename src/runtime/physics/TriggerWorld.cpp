#include "runtime/physics/TriggerWorld.h"

#include <algorithm>

#include "runtime/SceneObject.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/TriggerArea.h"

namespace rt {

void TriggerWorld::Add(TriggerArea& area) {
    if (std::find(areas_.begin(), areas_.end(), &area) != areas_.end()) return;
    areas_.push_back(&area);
    // The flag is read when the area is enabled; figures set it before they wake.
    if (area.movingBody) movers_.push_back(&area);
}

void TriggerWorld::Remove(TriggerArea& area) {
    std::erase(areas_, &area);
    std::erase(movers_, &area);
    std::erase_if(touching_, [&](const auto& p) { return p.first == &area || p.second == &area; });
}

void TriggerWorld::Step() {
    if (movers_.empty()) return;
    // Snapshots: a listener may enable, disable or destroy areas.
    const auto movers = movers_;
    const auto areas = areas_;
    auto registered = [this](TriggerArea* a) { return std::find(areas_.begin(), areas_.end(), a) != areas_.end(); };
    for (TriggerArea* mover : movers) {
        for (TriggerArea* other : areas) {
            if (other == mover || &other->gameObject() == &mover->gameObject()) continue;
            if (!registered(mover)) break;
            if (!registered(other)) continue;
            // A pair of two moving bodies is kept once, under the one enabled first.
            const bool otherMoves = std::find(movers_.begin(), movers_.end(), other) != movers_.end();
            auto key = std::make_pair(mover, other);
            if (otherMoves && std::find(movers_.begin(), movers_.end(), other) < std::find(movers_.begin(), movers_.end(), mover))
                key = std::make_pair(other, mover);
            const auto it = std::find(touching_.begin(), touching_.end(), key);
            const bool overlapping = mover->Overlaps(*other);
            if (overlapping && it == touching_.end()) {
                touching_.push_back(key);
                Physics::NotifyTriggerEnter(*key.first, *key.second);
            } else if (!overlapping && it != touching_.end()) {
                touching_.erase(it);
            }
        }
    }
}

} // namespace rt
