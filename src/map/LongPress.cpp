/*
 * Turns holding a button into repeated steps of ten and a short tap into a step of one. Update
 * raises `timer` after each long step, and OnPointerUp reads from it whether one has happened.
 */
#include "map/LongPress.h"

#include "map/HarvestPopup.h"
#include "map/Tile.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/Button.h"

namespace myrmica {

namespace {
// Must equal the starting value of `timer`, or the first tap would not count as one.
constexpr float kStep = 0.75f;
}

bool LongPress::IsPlus() const { return gameObject().name() == "PlusButton"; }

void LongPress::Awake() {
    if (auto* button = gameObject().GetComponent<rt::Button>()) {
        button->onPointerDown.AddListener(*this, [this] { OnPointerDown(); });
        button->onPointerUp.AddListener(*this, [this] { OnPointerUp(); });
    }
}

void LongPress::OnPointerDown() {
    isDown = true;
    downTime = scene().time();
}

void LongPress::Update() {
    HarvestPopup* popUp = instance.get();
    if (!isDown || !popUp) return;
    // Held long enough: steps of ten, also on a disabled button.
    if (scene().time() - downTime > timer) {
        if (IsPlus()) popUp->Plus10();
        else popUp->Minus10();
        timer += kStep;
    }
}

void LongPress::OnPointerUp() {
    isDown = false;
    const auto* button = gameObject().GetComponent<rt::Button>();
    // An unchanged timer means no long step was made. Held for 1.6 s, the button steps at 0.75 and
    // 1.5, and its release adds nothing.
    if (HarvestPopup* popUp = instance.get(); popUp && timer == kStep && button && button->IsInteractable()) {
        if (IsPlus()) popUp->PlusWasPressed();
        else popUp->MinusWasPressed();
    }
    timer = kStep;
}

} // namespace myrmica
