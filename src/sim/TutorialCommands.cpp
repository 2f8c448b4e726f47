#include "sim/TutorialCommands.h"

#include "sim/Driver.h"
#include "ui/TutorialControl.h"

namespace myrmica::sim {

namespace {

// The player closes the screen with its control, which hides the overlay and then tells the
// tutorial control; the control can only be pressed while a screen is on show.
Outcome CloseTutorial(Driver& driver, const Args& args) {
    if (!args.empty()) return Outcome::Malformed("call TutorialClosed takes no arguments");
    auto* tutorials = driver.scene().Instance<TutorialControl>();
    auto* close = tutorials ? tutorials->closeButton.get() : nullptr;
    if (!close || !close->Click()) return Outcome::Refused("no tutorial screen is open");
    return Outcome::Done();
}

} // namespace

void AddTutorialCommands(CommandRegistry& registry) { registry.Add("call TutorialClosed", "", CloseTutorial); }

} // namespace myrmica::sim
