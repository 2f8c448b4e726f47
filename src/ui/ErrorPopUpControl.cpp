/*
 * Turns an error index into a short-lived message. ShowErrorMessage activates the object, picks
 * the labels by the kind of index, fills in the term and starts a timer that ends in Hide. Two
 * layouts share the object: shortages use errorMessage with notEnough, the rest use other.
 */
#include "ui/ErrorPopUpControl.h"

#include <array>

#include "core/Terms.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
// Index -> term key; empty where no text exists (16).
constexpr std::array<std::string_view, 20> kTermKeys{
    "ErrorPopup/Drones",
    "ErrorPopup/Eggs",
    "ErrorPopup/Larva",
    "ErrorPopup/Workers",
    "ErrorPopup/Soldiers",
    "ErrorPopup/Proteins",
    "ErrorPopup/Carbohydrate",
    "ErrorPopup/Materials",
    "ErrorPopup/Lice",
    "ErrorPopup/Mushrooms",
    "ErrorPopup/Space",
    "ErrorPopup/ComeBackLater",
    "ErrorPopup/AIBattleInProgress",
    "ErrorPopup/PreparingForBattle",
    "ErrorPopup/AntsReturning",
    "ErrorPopup/UnderConstruction",
    "",
    "ErrorPopup/TileFreezing",
    "ErrorPopup/TileHasFrozen",
    "ErrorPopup/Water",
};

void ShowLabel(const rt::Weak<rt::Label>& label, bool shown) {
    if (auto* l = label.get()) l->gameObject().SetActive(shown);
}
} // namespace

// Index 16 lies inside the table but has an empty entry, so it gives no key, just like -1 or 20.
std::optional<std::string_view> ErrorPopUpControl::TermKey(int type) {
    if (type < 0 || type >= static_cast<int>(kTermKeys.size()) || kTermKeys[static_cast<std::size_t>(type)].empty()) return std::nullopt;
    return kTermKeys[static_cast<std::size_t>(type)];
}

void ErrorPopUpControl::ShowErrorMessage(int type) {
    gameObject().SetActive(true);
    // Index 10 (Space) still counts as a shortage; 11 (ComeBackLater) is the first that goes to
    // other.
    const bool shortage = type <= kLastShortageIndex;
    if (shortage) {
        ShowLabel(errorMessage, true);
        ShowLabel(notEnough, true);
        ShowLabel(other, false);
    } else {
        ShowLabel(other, true);
    }
    // Without a key the chosen label stays shown with the text it already had.
    if (auto key = TermKey(type)) {
        if (auto* label = (shortage ? errorMessage : other).get()) label->text = Term(scene(), *key);
    }
    // Every message starts its own timer, so the pop-up closes two seconds after the first.
    scene().timers().After(*this, kShowSeconds, [this] { Hide(); });
}

// The labels are switched off one by one as well, so the next message starts with none of them
// active.
void ErrorPopUpControl::Hide() {
    gameObject().SetActive(false);
    ShowLabel(errorMessage, false);
    ShowLabel(notEnough, false);
    ShowLabel(other, false);
}

std::vector<NamedControl> ErrorPopUpControl::Controls() const {
    auto objectOf = [](const rt::Weak<rt::Label>& l) { return rt::Weak<rt::SceneObject>(l ? &l->gameObject() : nullptr); };
    return {{"errorMessage", objectOf(errorMessage)}, {"notEnough", objectOf(notEnough)}, {"other", objectOf(other)}};
}

} // namespace myrmica
