#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace myrmica {

class EventPanelItem;

// The entries of the map event feed, oldest first. An entry's scene object is built only when
// something looks at it (the feed shown, an entry read or listed): a busy turn whose feed
// nobody opens builds nothing, and the next turn drops its news unbuilt.
class FeedEntries {
public:
    // What an entry shows: where its tile is, its text and its icon.
    struct News {
        rt::Vec3 tilePos;
        std::string text;
        int icon = 0;
    };
    // Builds the entry for `news` in row `row`; an empty handle when it cannot be built.
    using Builder = std::function<rt::Weak<EventPanelItem>(const News& news, std::size_t row)>;

    explicit FeedEntries(Builder build) : build_(std::move(build)) {}
    FeedEntries(const FeedEntries&) = delete;
    FeedEntries& operator=(const FeedEntries&) = delete;

    std::size_t size() const { return built_.size() + waiting_.size(); }
    bool empty() const { return size() == 0; }
    // Entry `i`, built with every older one if it was not yet; throws past the end.
    const rt::Weak<EventPanelItem>& at(std::size_t i) const;
    const rt::Weak<EventPanelItem>& operator[](std::size_t i) const { return at(i); }

    void Add(News news) { waiting_.push_back(std::move(news)); }
    void BuildAll() const;
    // Empties the list, handing back the entries built so far.
    std::vector<rt::Weak<EventPanelItem>> Clear();

private:
    Builder build_;
    // Looking at an entry builds it: the list reads the same either way.
    mutable std::vector<rt::Weak<EventPanelItem>> built_;
    mutable std::vector<News> waiting_;
};

} // namespace myrmica
