#pragma once
#include "combat/Hooks/FeedCover.h"
#include "runtime/Component.h"

namespace myrmica {

// Sits on a screen that covers the map: the map event feed hides while the screen is shown
// and comes back when it closes, unless the screen closes into another covering screen.
class EventToggler : public rt::Component, public FeedCover {
public:
    // Set for one closing: the feed stays hidden, and the flag clears.
    bool KeepHidden = false;

    void KeepFeedHidden() override { KeepHidden = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace myrmica
