#include "map/FigurePool.h"

#include <algorithm>

namespace myrmica {

rt::SceneObject* FigurePool::Take(const rt::Prefab& figure) {
    const auto kind = std::find_if(spares_.begin(), spares_.end(), [&figure](const auto& k) { return k.first == &figure; });
    if (kind == spares_.end()) return nullptr;
    auto& spares = kind->second;
    while (!spares.empty()) {
        // One removed with its parent in the meantime is gone from the pool too.
        rt::SceneObject* object = spares.back().get();
        spares.pop_back();
        if (object) return object;
    }
    return nullptr;
}

void FigurePool::Put(const rt::Prefab& figure, rt::SceneObject& object) {
    object.SetActive(false);
    auto kind = std::find_if(spares_.begin(), spares_.end(), [&figure](const auto& k) { return k.first == &figure; });
    if (kind == spares_.end()) kind = spares_.insert(spares_.end(), {&figure, {}});
    kind->second.emplace_back(&object);
}

} // namespace myrmica
