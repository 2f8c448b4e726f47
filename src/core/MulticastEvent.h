#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace myrmica {

// An event with any number of listeners, called in the order they were added. A listener is
// known by the key its owner gives (usually the owner itself), so that it can be removed again:
// adding under the same key twice makes two registrations, removing takes away the latest one,
// and removing a key that is not registered does nothing.
template <class... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(const void* key, Handler handler) { listeners_.push_back({key, std::move(handler)}); }

    void RemoveListener(const void* key) {
        auto it = std::find_if(listeners_.rbegin(), listeners_.rend(), [key](const Entry& e) { return e.key == key; });
        if (it != listeners_.rend()) listeners_.erase(std::next(it).base());
    }

    // Calls every listener registered when the call starts; a listener may add or remove
    // listeners (itself included) without disturbing this round.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        // Most events have one listener, called many times a turn: no list is copied for it.
        if (listeners_.size() == 1) {
            const Handler only = listeners_.front().handler;
            only(args...);
            return;
        }
        const std::vector<Entry> round = listeners_;
        for (const Entry& e : round) e.handler(args...);
    }

    std::size_t ListenerCount() const { return listeners_.size(); }

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::vector<Entry> listeners_;
};

} // namespace myrmica
