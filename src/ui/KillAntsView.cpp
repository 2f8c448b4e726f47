/*
 * Copies the cull panel's button states and the colony's current numbers onto the controls, and
 * refreshes them before listing them by field name, so a reader gets current values.
 */
#include "ui/KillAntsView.h"

#include <string>

#include "combat/KillAnts.h"
#include "core/PlayerColonyController.h"
#include "runtime/Scene.h"

namespace myrmica {

void KillAntsView::Refresh() const {
    const KillAnts* p = panel.get();
    if (!p) return;
    // Matched to the buttons by position, so this order, KillAnts::Kind and kButtonFields have to
    // change together.
    const ButtonModel* models[] = {&p->killWorker, &p->killSoldier, &p->killDrone, &p->killLarva, &p->killQueen};
    for (std::size_t i = 0; i < kKinds; ++i)
        if (rt::Button* b = buttons[i].get()) b->interactable = models[i]->interactable;
    const auto* colony = scene().Instance<PlayerColonyController>();
    if (!colony) return;
    // Four numbers for four counts: index 3 is the larvae, and the queen at button index 4 has no
    // entry.
    const int numbers[] = {colony->WorkerAnts(), colony->SoldierAnts(), colony->Drones(), colony->Larva()};
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (rt::Label* l = counts[i].get()) l->text = std::to_string(numbers[i]);
}

std::vector<NamedControl> KillAntsView::Controls() const {
    Refresh();
    std::vector<NamedControl> controls;
    for (std::size_t i = 0; i < kKinds; ++i) controls.push_back({kButtonFields[i], ObjectOf(buttons[i])});
    for (std::size_t i = 0; i < counts.size(); ++i) controls.push_back({kCountFields[i], ObjectOf(counts[i])});
    controls.push_back({"closeButton", ObjectOf(closeButton)});
    return controls;
}

} // namespace myrmica
