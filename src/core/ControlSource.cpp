#include "core/ControlSource.h"

#include "runtime/Scene.h"
#include "runtime/TypeName.h"

namespace myrmica {

rt::SceneObject* FindControl(const rt::Scene& scene, std::string_view owner, std::string_view field) {
    for (ControlSource* source : scene.TrackedObjectsOfType<ControlSource>(true)) {
        std::string name = source->ControlOwner();
        if (name.empty()) name = rt::UnqualifiedTypeName(typeid(*source));
        if (name != owner) continue;
        for (const NamedControl& control : source->Controls())
            if (control.field == field) return control.object.get();
    }
    return nullptr;
}

} // namespace myrmica
