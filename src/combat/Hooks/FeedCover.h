#pragma once

namespace myrmica {

// The map event feed's watcher on a screen that covers it (EventToggler): told to keep the
// feed hidden when the screen closes into another covering screen.
class FeedCover {
public:
    virtual ~FeedCover() = default;
    virtual void KeepFeedHidden() = 0;
};

} // namespace myrmica
