#include "runtime/physics/TriggerWorld.h"

#include <algorithm>

#include "runtime/SceneObject.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/TriggerArea.h"

namespace rt {

TriggerWorld::Pair TriggerWorld::Key(const TriggerArea* a, const TriggerArea* b) {
    return std::less<const TriggerArea*>()(a, b) ? Pair{a, b} : Pair{b, a};
}

void TriggerWorld::Add(TriggerArea& area) {
    if (std::find(areas_.begin(), areas_.end(), &area) == areas_.end()) areas_.push_back(&area);
}

void TriggerWorld::Remove(TriggerArea& area) {
    std::erase(areas_, &area);
    // Leaving by being switched off: the next overlap is a new entry.
    std::erase_if(touching_, [&](const Pair& p) { return p.first == &area || p.second == &area; });
}

void TriggerWorld::Step() {
    if (std::none_of(areas_.begin(), areas_.end(), [](const TriggerArea* a) { return a->movingBody; })) {
        touching_.clear();
        return;
    }
    // A snapshot: a listener may enable, disable or destroy areas (destroyed ones stay in
    // memory until the end of the frame and read as not enabled).
    snapshot_ = areas_;
    for (std::size_t i = 0; i < snapshot_.size(); ++i) {
        TriggerArea* mover = snapshot_[i];
        if (!mover->movingBody) continue;
        for (std::size_t j = 0; j < snapshot_.size(); ++j) {
            TriggerArea* other = snapshot_[j];
            // Two moving bodies make one pair, under the one listed first.
            if (j == i || (other->movingBody && j < i)) continue;
            if (!mover->IsActiveAndEnabled()) break;
            if (!other->IsActiveAndEnabled() || &other->gameObject() == &mover->gameObject()) continue;
            const Pair key = Key(mover, other);
            if (mover->Overlaps(*other)) {
                if (touching_.insert(key).second) Physics::NotifyTriggerEnter(*mover, *other);
            } else {
                touching_.erase(key);
            }
        }
    }
    // Pairs in which neither body moves any more are forgotten.
    std::erase_if(touching_, [](const Pair& p) { return !p.first->movingBody && !p.second->movingBody; });
}

} // namespace rt
