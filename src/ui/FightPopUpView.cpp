/*
 * Mirrors the fight menu's state on the widgets: button usability, soldier count, odds text,
 * outcome slider and the send control's caption. Data flows one way, from FightPopUp to the view;
 * without a menu the widgets keep what they show. Refresh changes only the linked widgets, which
 * lets it be const and run from Controls.
 */
#include "ui/FightPopUpView.h"

#include "combat/FightPopUp.h"
#include "map/Tile.h"
#include "ui/LocalizedText.h"

namespace myrmica {

namespace {
void SetText(const rt::Weak<rt::Label>& label, const std::string& text) {
    if (rt::Label* l = label.get()) l->text = text;
}
void SetInteractable(const rt::Weak<rt::Button>& button, bool interactable) {
    if (rt::Button* b = button.get()) b->interactable = interactable;
}
} // namespace

void FightPopUpView::Refresh() const {
    const FightPopUp* m = menu.get();
    if (!m) return;
    SetInteractable(minusButton, m->minusButton.interactable);
    SetInteractable(plusButton, m->plusButton.interactable);
    SetText(amountofSoldiers, m->amountofSoldiers);
    SetText(kill_textchanceOfWinning, m->kill_textchanceOfWinning);
    // Set without notifying, so that showing the menu's value does not count as the player moving
    // the slider.
    if (rt::Slider* s = attack_outcome.get()) s->SetValueWithoutNotify(m->attack_outcome);
    if (rt::Button* send = sendSoldiersButton.get()) {
        send->interactable = m->sendSoldiersButton.interactable;
        if (auto* caption = send->gameObject().GetComponentInChildren<LocalizedText>(true)) {
            // An empty label in the menu leaves the caption's key as it is.
            if (!m->sendSoldiersButton.label.empty() && caption->key != m->sendSoldiersButton.label) {
                caption->key = m->sendSoldiersButton.label;
                caption->Refresh();
            }
            // The font scales with the menu's: half of kFullSendFontSize gives half of
            // sendCaptionSize.
            if (auto* label = caption->gameObject().GetComponent<rt::Label>())
                label->fontSize = sendCaptionSize * m->sendSoldiersFontSize / FightPopUp::kFullSendFontSize;
        }
    }
}

std::vector<NamedControl> FightPopUpView::Controls() const {
    // Refreshed first, so that the listed controls carry the menu's current state.
    Refresh();
    return {
        {"minusButton", ObjectOf(minusButton)},           {"plusButton", ObjectOf(plusButton)},
        {"amountofSoldiers", ObjectOf(amountofSoldiers)}, {"kill_textchanceOfWinning", ObjectOf(kill_textchanceOfWinning)},
        {"attack_outcome", ObjectOf(attack_outcome)},     {"sendSoldiersButton", ObjectOf(sendSoldiersButton)},
        {"closeButton", ObjectOf(closeButton)},
    };
}

} // namespace myrmica
