#pragma once
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace rt {

// The component of a kind that GetComponent finds on one object, kept while it lives: an
// object's components are only ever added after the ones it has, so the first of a kind stays
// the first until it is destroyed, and then it is looked up again. Finding none is not kept.
// For the lookups a busy turn makes thousands of times; another object is looked up anew.
template <class T>
class ComponentRef {
public:
    T* Get(const SceneObject& owner) const {
        if (!found_ || &found_->gameObject() != &owner) {
            target_ = owner.GetComponent<T>();
            found_ = dynamic_cast<Component*>(target_);
        }
        return found_ ? target_ : nullptr;
    }

private:
    mutable Weak<Component> found_;
    mutable T* target_ = nullptr;
};

} // namespace rt
