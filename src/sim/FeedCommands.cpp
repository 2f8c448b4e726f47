/*
 * Works the map event feed as a player would, by pressing its tab or one of its entries. Feed
 * checks that the feed is shown, that the entry exists and that the list is open and at rest, in
 * that order, so a refusal names the first obstacle. Both ways end in Click, which presses the
 * button and lets the game run on.
 */
#include "sim/FeedCommands.h"

#include <cstddef>
#include <string>

#include "events/EventPanelItem.h"
#include "events/MapEventHandler.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "sim/Driver.h"

namespace myrmica::sim {

namespace {

// A missing button and one that does not take the press give the same refusal. The frame advances
// only after a successful press.
Outcome Click(Driver& driver, rt::Button* button, const std::string& what) {
    if (!button || !button->Click()) return Outcome::Refused(what + " cannot be pressed now");
    driver.AdvanceFrames(1);
    return Outcome::Done();
}

Outcome Feed(Driver& driver, const Args& args) {
    if (args.size() != 1) return Outcome::Malformed("feed takes expand or the number of an entry");
    MapEventHandler* feed = MapEventHandler::instance(driver.scene());
    if (!feed || !feed->mainPanel || !feed->mainPanel->activeInHierarchy()) return Outcome::Refused("the event feed is not shown");
    if (args[0] == "expand") return Click(driver, feed->expandButton.get(), "the feed's tab");

    const auto number = ParseInt(args[0]);
    if (!number) return Outcome::Malformed("feed takes expand or the number of an entry, not " + args[0]);
    // With three entries, 0 to 2 are valid. The sign is tested first because the cast would turn a
    // negative number into a huge one.
    if (*number < 0 || static_cast<std::size_t>(*number) >= feed->activeEvents.size())
        return Outcome::Refused("the event feed has no entry " + args[0]);
    // Shut or sliding, the entries are out of reach.
    if (!feed->isExpanded || feed->target != rt::Vec2{}) return Outcome::Refused("the event feed is not open");
    EventPanelItem* entry = feed->activeEvents[static_cast<std::size_t>(*number)].get();
    if (!entry) return Outcome::Refused("entry " + args[0] + " cannot be pressed now");
    // A player drags the list until the entry shows, then taps it.
    if (rt::ScrollRect* list = feed->scrollView.get())
        if (const auto* row = entry->gameObject().GetComponent<rt::RectTransform>()) list->ScrollIntoView(*row);
    return Click(driver, entry->gameObject().GetComponent<rt::Button>(), "entry " + args[0]);
}

} // namespace

void AddFeedCommands(CommandRegistry& registry) { registry.Add("feed", "expand|N", Feed); }

} // namespace myrmica::sim
