#pragma once
#include <memory>

namespace rt {

// A reference to a scene object or component that reads as null once its target is destroyed,
// so that a stale reference can never be followed into freed memory.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : ptr_(target) { // NOLINT: implicit like a raw pointer
        if (target) life_ = target->LifeToken();
    }
    T* get() const { return (ptr_ && !life_.expired() && ptr_->IsAlive()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Weak& a, const Weak& b) { return a.get() == b.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};

} // namespace rt
