#pragma once
#include <exception>
#include <string>

#include "runtime/Component.h"
#include "runtime/Scene.h"
#include "runtime/TypeName.h"

namespace rt {

// Base of the controllers that exist once per scene and are reached through Instance().
// The first component of the type registers itself when it is attached; a second one logs and
// destroys itself at once. Instance() finds an unregistered one in the scene, or creates a
// temporary one so that a caller never gets nothing.
template <class T>
class MonoSingleton : public Component {
public:
    static T* Instance(Scene& scene) {
        if (T* registered = scene.Instance<T>()) return registered;
        if (T* found = scene.FindObjectOfType<T>(true)) {
            scene.SetInstance<T>(found);
            return found;
        }
        const std::string& name = TypeNameOf<T>();
        scene.log().Message("No instance of " + name + ", a temporary one is created.");
        try {
            SceneObject& holder = scene.CreateObject("Temp Instance of " + name);
            T& created = holder.AddComponent<T>();
            created.isTemporaryInstance_ = true;
            return &created;
        } catch (const std::exception&) {
            scene.log().Error("Problem during the creation of " + name);
            return nullptr;
        }
    }

    bool IsTemporaryInstance() const { return isTemporaryInstance_; }

protected:
    bool OnAttach() override {
        Scene& s = scene();
        T* registered = s.Instance<T>();
        if (registered && registered != this) {
            s.log().Warning("Another instance of " + TypeNameOf<T>() + " is already exist! Destroying self...");
            return false;
        }
        s.SetInstance<T>(static_cast<T*>(this));
        return true;
    }

private:
    bool isTemporaryInstance_ = false;
};

} // namespace rt
