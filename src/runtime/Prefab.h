#pragma once
#include <functional>
#include <string>

namespace rt {

class SceneObject;

// A template of scene objects. Our scene data is code, so a template is the function that
// builds one copy: every copy is complete and independent, with no references to remap.
struct Prefab {
    std::string name;
    std::function<void(SceneObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace rt
