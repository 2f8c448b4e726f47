#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/Component.h"

namespace rt {

// A list of listeners called in the order they were added (a button's onClick, the input
// hub's gesture feed). A listener added with an owner component is dropped once that
// component is destroyed, so it is never called on a dead object. Listeners may add or remove
// listeners, or destroy things, while they run: one added during a call waits for the next.
template <class... Args>
class Signal {
public:
    using Id = std::uint64_t;

    Id AddListener(std::function<void(Args...)> fn) { return Add(nullptr, std::move(fn)); }
    Id AddListener(const Component& owner, std::function<void(Args...)> fn) { return Add(&owner, std::move(fn)); }
    void RemoveListener(Id id) {
        for (auto& e : entries_)
            if (e->id == id) e->removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    // Listeners that are still to be called (removed and dead-owner ones not counted).
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e->Live() ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        Compact();
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->Live()) e->fn(args...);
    }

private:
    struct Entry {
        Id id;
        bool owned;
        const Component* owner;
        std::weak_ptr<const char> life;
        std::function<void(Args...)> fn;
        bool removed = false;
        bool Live() const { return !removed && (!owned || (!life.expired() && owner->IsAlive())); }
    };
    Id Add(const Component* owner, std::function<void(Args...)> fn) {
        auto e = std::make_shared<Entry>();
        e->id = next_++;
        e->owned = owner != nullptr;
        e->owner = owner;
        if (owner) e->life = owner->LifeToken();
        e->fn = std::move(fn);
        entries_.push_back(std::move(e));
        return entries_.back()->id;
    }
    void Compact() {
        std::erase_if(entries_, [](const auto& e) { return !e->Live(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Id next_ = 1;
};

} // namespace rt
