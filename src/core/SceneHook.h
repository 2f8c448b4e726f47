#pragma once
#include "runtime/Component.h"
#include "runtime/Scene.h"
#include "runtime/Weak.h"

namespace myrmica {

// A reference from the core to another subsystem's controller, known only by the small
// interface the core needs (I). The controller is a component that also implements I; it is
// found in the scene on first use (inactive objects included, the map lives on a hidden screen)
// or set by the scene builder. While no such controller exists, Get returns nullptr and the
// caller skips the call.
template <class I>
class SceneHook {
public:
    void Set(I* target) {
        target_ = target;
        owner_ = rt::Weak<rt::Component>(dynamic_cast<rt::Component*>(target));
    }

    I* Get(rt::Scene& scene) {
        if (owner_) return target_;
        // Searching means looking at every component of the scene; a controller that is not
        // there (no rivals in this game, say) is known to be missing until one of its kind is attached.
        if (scene.KnownMissing<I>()) return nullptr;
        if (I* found = scene.FindObjectOfType<I>(true)) {
            Set(found);
            return found;
        }
        scene.NoteMissing<I>();
        return nullptr;
    }

private:
    I* target_ = nullptr;
    rt::Weak<rt::Component> owner_;
};

} // namespace myrmica
