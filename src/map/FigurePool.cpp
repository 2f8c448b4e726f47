/*
 * Keeps spare figures for reuse, grouped by the address of their prefab, so a prefab has to stay
 * where it is in memory. Put leaves a figure switched on, and SwitchOff later turns off those not
 * taken again. Take returns null when it has none left.
 */
#include "map/FigurePool.h"

#include <algorithm>

namespace myrmica {

namespace {
// The last live figure of `list`, taken off it; one removed with its parent in the meantime is
// gone from the pool too.
rt::SceneObject* Pop(std::vector<rt::Weak<rt::SceneObject>>& list) {
    while (!list.empty()) {
        rt::SceneObject* object = list.back().get();
        list.pop_back();
        if (object) return object;
    }
    return nullptr;
}
} // namespace

rt::SceneObject* FigurePool::Take(const rt::Prefab& figure) {
    const auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&figure](const Kind& k) { return k.figure == &figure; });
    if (kind == kinds_.end()) return nullptr;
    // Figures still on go first, which spares them being switched off; the caller may therefore
    // get an active or an inactive one.
    if (rt::SceneObject* object = Pop(kind->on)) return object;
    return Pop(kind->off);
}

void FigurePool::Put(const rt::Prefab& figure, rt::SceneObject& object) {
    auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&figure](const Kind& k) { return k.figure == &figure; });
    if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), Kind{&figure, {}, {}});
    kind->on.emplace_back(&object);
    anyOn_ = true;
}

void FigurePool::SwitchOff() {
    if (!anyOn_) return;
    anyOn_ = false;
    for (Kind& kind : kinds_) {
        // Figures destroyed since Put are dropped here.
        for (rt::Weak<rt::SceneObject>& figure : kind.on)
            if (rt::SceneObject* object = figure.get()) {
                object->SetActive(false);
                kind.off.push_back(std::move(figure));
            }
        kind.on.clear();
    }
}

} // namespace myrmica
