/*
 * Builds waiting news in arrival order, so an entry's row is the count built before it.
 */
#include "events/FeedEntries.h"

#include "events/EventPanelItem.h"

namespace myrmica {

const rt::Weak<EventPanelItem>& FeedEntries::at(std::size_t i) const {
    if (i >= built_.size()) BuildAll();
    return built_.at(i);
}

void FeedEntries::BuildAll() const {
    // A failed build still adds its empty handle, keeping rows and indices in step.
    for (const News& n : waiting_) built_.push_back(build_(n, built_.size()));
    waiting_.clear();
}

std::vector<rt::Weak<EventPanelItem>> FeedEntries::Clear() {
    waiting_.clear();
    std::vector<rt::Weak<EventPanelItem>> built = std::move(built_);
    built_.clear();
    return built;
}

} // namespace myrmica
