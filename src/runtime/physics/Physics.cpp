/*
 * Answers sphere and ray queries by walking the areas registered in the scene's TriggerWorld, and
 * delivers trigger-enter calls to a pair of objects. Both queries filter with the same Selectable
 * test and leave the shape arithmetic to TriggerArea. Registration order is not meaningful to
 * callers, so the queries use keys built from sibling indexes to order results or settle ties.
 */
#include "runtime/physics/Physics.h"

#include <algorithm>

#include "runtime/Scene.h"
#include "runtime/physics/TriggerArea.h"
#include "runtime/physics/TriggerWorld.h"

namespace rt {

namespace {

// Sibling indexes from the root down: comparing them orders objects depth first.
std::vector<std::size_t> HierarchyKey(const SceneObject& object) {
    std::vector<std::size_t> key;
    // The walk goes from the object up to the root, hence the reversal afterwards. The second
    // child of the first root gets {0, 1}, which compares greater than its parent's {0} and less
    // than the next root's {1}.
    for (const SceneObject* o = &object; o; o = o->parent()) key.push_back(o->SiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

bool Selectable(const TriggerArea& area, std::uint32_t layerMask) {
    return area.IsActiveAndEnabled() && LayerMask::Contains(layerMask, area.gameObject().layer());
}

} // namespace

bool Physics::ReportsOverlap(const TriggerArea& area, Vec3 center, float radius, std::uint32_t layerMask) {
    return Selectable(area, layerMask) && area.OverlapsSphere(center, radius);
}

std::vector<TriggerArea*> Physics::OverlapSphere(Scene& scene, Vec3 center, float radius, std::uint32_t layerMask) {
    std::vector<std::pair<std::vector<std::size_t>, TriggerArea*>> found;
    const auto& areas = scene.triggerWorld().areas();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        TriggerArea* area = areas[i];
        if (ReportsOverlap(*area, center, radius, layerMask)) {
            auto key = HierarchyKey(area->gameObject());
            // Areas of one object keep the order of its components.
            const auto& comps = area->gameObject().Components();
            key.push_back(static_cast<std::size_t>(
                std::find_if(comps.begin(), comps.end(), [&](const auto& c) { return c.get() == area; }) - comps.begin()));
            found.emplace_back(std::move(key), area);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TriggerArea*> result;
    result.reserve(found.size());
    for (auto& f : found) result.push_back(f.second);
    return result;
}

std::optional<Physics::Hit> Physics::Raycast(Scene& scene, const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<Hit> best;
    std::vector<std::size_t> bestKey;
    for (TriggerArea* area : scene.triggerWorld().areas()) {
        if (!Selectable(*area, layerMask)) continue;
        float t = 0.f;
        if (!area->Intersect(ray.origin, ray.direction, maxDistance, t)) continue;
        // Only a strictly farther hit is dropped here; an equal distance goes on to the key
        // comparison, and the key is not built for hits that cannot win.
        if (best && t > best->distance) continue;
        auto key = HierarchyKey(area->gameObject());
        // Two areas on one object have equal keys, so the one met first stays.
        if (best && t == best->distance && !(key < bestKey)) continue;
        // Intersect measures t along the normalized direction, so the point must use it too: with
        // direction (0, 0, 2) and t = 5 the hit lies 5 units away, not 10.
        best = Hit{area, ray.origin + ray.direction.Normalized() * t, t};
        bestKey = std::move(key);
    }
    return best;
}

// The mover's components are all called before the other object's. Whether a component is enabled
// is asked when its turn comes, so one that an earlier handler disabled is skipped.
void Physics::NotifyTriggerEnter(TriggerArea& mover, TriggerArea& other) {
    SceneObject& a = mover.gameObject();
    SceneObject& b = other.gameObject();
    // Index loops and liveness checks: a handler may add components or destroy things.
    for (std::size_t i = 0; i < a.Components().size(); ++i) {
        Component* c = a.Components()[i].get();
        if (c->IsActiveAndEnabled() && other.IsAlive()) c->OnTriggerEnter(other);
    }
    for (std::size_t i = 0; i < b.Components().size(); ++i) {
        Component* c = b.Components()[i].get();
        if (c->IsActiveAndEnabled() && mover.IsAlive()) c->OnTriggerEnter(mover);
    }
}

} // namespace rt
