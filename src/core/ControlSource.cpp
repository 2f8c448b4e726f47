#include "core/ControlSource.h"

#include <typeinfo>

#include "runtime/Scene.h"
#include "runtime/TypeName.h"

namespace myrmica {

namespace {

bool ListedUnder(const ControlSource& source, std::string_view owner) {
    const std::string named = source.ControlOwner();
    if (!named.empty()) return named == owner;
    // A class's mangled name spells its own name out (a template's arguments aside), so most
    // classes are told apart without demangling theirs.
    const std::type_info& type = typeid(source);
    const bool mayBe = owner.find('<') != std::string_view::npos || std::string_view(type.name()).find(owner) != std::string_view::npos;
    return mayBe && rt::UnqualifiedTypeName(type) == owner;
}

} // namespace

rt::SceneObject* FindControl(const rt::Scene& scene, std::string_view owner, std::string_view field) {
    const auto listed = [owner](const ControlSource& source) { return ListedUnder(source, owner); };
    for (ControlSource* source : scene.TrackedObjectsOfType<ControlSource>(true, listed)) {
        for (const NamedControl& control : source->Controls())
            if (control.field == field) return control.object.get();
    }
    return nullptr;
}

} // namespace myrmica
