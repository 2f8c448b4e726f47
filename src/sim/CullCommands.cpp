/*
 * Runs the script command "cull" through the same controls a player would press. It checks the
 * word, makes sure the cull panel is on top, then presses that kind's button. A refusal found on
 * the way leaves the screen as it was before the command.
 */
#include "sim/CullCommands.h"

#include <array>
#include <string>

#include "combat/KillAnts.h"
#include "core/GameLogic.h"
#include "runtime/ui/Button.h"
#include "sim/Driver.h"
#include "sim/PlayerControls.h"
#include "ui/KillAntsView.h"
#include "ui/OverlayPanel.h"

namespace myrmica::sim {

namespace {

constexpr std::string_view kPanel = "KillAnts";

struct Kind {
    std::string_view word;
    // Why the panel's control for the kind cannot be pressed.
    std::string_view nothingToKill;
};
// The order matters: a position here is also the index into KillAntsView::kButtonFields and the
// number passed to CanKill.
constexpr std::array<Kind, KillAntsView::kKinds> kKinds{{
    {"worker", "the colony has no worker at home"},
    {"soldier", "the colony has no soldier at home"},
    {"drone", "the colony has no drone, or its drones are leaving"},
    {"larva", "the colony has no larva"},
    {"queen", ""},
}};

// Null when no panel is open or when another one is on top, so a cull panel lying beneath another
// counts as not open.
OverlayPanel* CullPanelOnTop(const rt::Scene& scene) {
    rt::SceneObject* top = OverlayPanel::TopPanel(scene);
    return top && top->name() == kPanel ? top->GetComponent<OverlayPanel>() : nullptr;
}

Outcome Cull(Driver& driver, const Args& args) {
    // One past the last kind means "not found", which covers both an unknown word and a wrong
    // number of arguments.
    std::size_t kind = kKinds.size();
    if (args.size() == 1)
        for (std::size_t i = 0; i < kKinds.size(); ++i)
            if (args[0] == kKinds[i].word) kind = i;
    if (kind == kKinds.size()) return Outcome::Malformed("cull takes worker, soldier, drone, larva or queen");

    rt::Scene& scene = driver.scene();
    // The game-over screen covers the nest: a dead colony has nothing left to cull.
    if (const GameLogic* logic = GameLogic::instance(scene); logic && logic->IsGameOver()) return Outcome::Refused("the game is over");
    // Remembers whether this command has to open the panel itself; a panel that was already on top
    // is left open after a refusal.
    const bool opened = !CullPanelOnTop(scene);
    // Decided before the panel opens: opening it changes what it shows.
    if (const KillAnts* cull = scene.FindObjectOfType<KillAnts>(true); opened && cull && !cull->CanKill(static_cast<int>(kind)))
        return Outcome::Refused(std::string(kPanel) + "." + std::string(KillAntsView::kButtonFields[kind]) +
                                " cannot be pressed: " + std::string(kKinds[kind].nothingToKill));
    if (opened)
        if (Outcome open = PressControl(scene, "ActionBar", "cullButton"); open.kind != Outcome::Kind::Done) return open;

    const std::string_view field = KillAntsView::kButtonFields[kind];
    const rt::SceneObject* control = FindControl(scene, kPanel, field);
    // This also covers the cases the check above skips: a panel that was already on top, or a
    // scene in which no KillAnts was found. A missing control or button isn't refused here but
    // goes on to PressControl, whose outcome becomes the command's.
    const auto* button = control ? control->GetComponent<rt::Button>() : nullptr;
    if (button && !button->IsInteractable()) {
        // Refused: the screen stays as it was, so the panel this command opened closes again.
        if (OverlayPanel* panel = CullPanelOnTop(scene); panel && opened) panel->Close();
        return Outcome::Refused(std::string(kPanel) + "." + std::string(field) +
                                " cannot be pressed: " + std::string(kKinds[kind].nothingToKill));
    }
    return PressControl(scene, kPanel, field);
}

} // namespace

void AddCullCommands(CommandRegistry& registry) { registry.Add("cull", "worker|soldier|drone|larva|queen", Cull); }

} // namespace myrmica::sim
