#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "runtime/Vector.h"
#include "runtime/physics/Ray.h"
#include "runtime/render/LayerMask.h"

namespace rt {

class Scene;
class TriggerArea;

// The queries the game asks of its trigger areas. Results come in hierarchy order (depth
// first, parents before children, earlier siblings first), so they never depend on the
// order in which areas were made or enabled.
class Physics {
public:
    struct Hit {
        TriggerArea* area = nullptr;
        Vec3 point;
        float distance = 0.f;
    };

    // Every area whose shape meets the sphere (touching counts).
    static std::vector<TriggerArea*> OverlapSphere(Scene& scene, Vec3 center, float radius,
                                                   std::uint32_t layerMask = LayerMask::Everything);
    // Whether OverlapSphere reports this area: enabled, on a layer of the mask, meeting the
    // sphere. For callers that know where the candidates lie and need not ask every area.
    static bool ReportsOverlap(const TriggerArea& area, Vec3 center, float radius, std::uint32_t layerMask);
    // The nearest area the ray enters within maxDistance (the first in hierarchy order on a tie).
    static std::optional<Hit> Raycast(Scene& scene, const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = LayerMask::Everything);
    // Calls OnTriggerEnter on the components of an object pair that just started to overlap.
    static void NotifyTriggerEnter(TriggerArea& mover, TriggerArea& other);
};

} // namespace rt
