#pragma once
#include "runtime/Component.h"
#include "runtime/Vector.h"

namespace rt {

// A shape that physics queries find: a sphere or an axis-aligned box, centred at the object's
// point `center` (a local offset, carried through the object's transform). The radius and the
// box size are world units and ignore rotation and scale. Only active and enabled areas count;
// the query's layer mask is tested against the object's layer.
//
// An area flagged `movingBody` (a walking figure) is checked every frame against the other
// areas; when it starts to overlap one, OnTriggerEnter(other area) is called on the active
// and enabled components of both objects, once per entry.
class TriggerArea : public Component {
public:
    enum class Shape { Sphere, Box };

    Shape shape = Shape::Sphere;
    float radius = 0.5f;
    Vec3 size{1, 1, 1};
    Vec3 center{};
    bool movingBody = false;

    static TriggerArea& AddSphere(SceneObject& object, float radius, Vec3 center = {});
    static TriggerArea& AddBox(SceneObject& object, Vec3 size, Vec3 center = {});

    Vec3 WorldCenter() const;
    bool OverlapsSphere(Vec3 sphereCenter, float sphereRadius) const;
    bool Overlaps(const TriggerArea& other) const;
    // Distance along the ray to where it enters the shape, if it does within maxDistance; a
    // ray that starts inside does not hit.
    bool Intersect(Vec3 origin, Vec3 direction, float maxDistance, float& distance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rt
