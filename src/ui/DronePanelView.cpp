/*
 * Copies the panel's four outcome texts and its release control's state into the widgets. It pulls
 * them anew on enabling and on every Update, so the panel does not have to announce a change.
 */
#include "ui/DronePanelView.h"

#include "core/NestDronePanel.h"
#include "core/PlayerColonyController.h"
#include "runtime/Scene.h"
#include "ui/LocalizedText.h"

namespace myrmica {

void DronePanelView::Refresh() {
    const NestDronePanel* p = panel.get();
    if (!p) return;
    // Both arrays keep the same stage order, since the loop pairs them by index.
    const std::string* outcomes[] = {&p->outcome_Stage1, &p->outcome_Stage2, &p->outcome_Stage3, &p->outcome_Stage4};
    const rt::Weak<rt::Label>* labels[] = {&outcome_Stage1, &outcome_Stage2, &outcome_Stage3, &outcome_Stage4};
    for (int i = 0; i < 4; ++i)
        if (rt::Label* label = labels[i]->get()) label->text = *outcomes[i];
    if (rt::Button* release = releaseDronesButton.get()) {
        const auto* colony = scene().Instance<PlayerColonyController>();
        // The swarm check is added here on top of the panel's own flag; without a colony only that
        // flag counts.
        release->interactable = p->releaseDronesButton.interactable && !(colony && colony->DronesLeaving());
        // This runs every frame, so the caption is refreshed only when its key changes.
        if (auto* caption = release->gameObject().GetComponentInChildren<LocalizedText>(true);
            caption && caption->key != p->releaseDronesButton.label) {
            caption->key = p->releaseDronesButton.label;
            caption->Refresh();
        }
    }
}

std::vector<NamedControl> DronePanelView::Controls() const {
    return {
        {"outcome_Stage1", ObjectOf(outcome_Stage1)},           {"outcome_Stage2", ObjectOf(outcome_Stage2)},
        {"outcome_Stage3", ObjectOf(outcome_Stage3)},           {"outcome_Stage4", ObjectOf(outcome_Stage4)},
        {"releaseDronesButton", ObjectOf(releaseDronesButton)}, {"closeButton", ObjectOf(closeButton)},
    };
}

} // namespace myrmica
