#include "runtime/ui/Button.h"

#include "runtime/SceneObject.h"
#include "runtime/ui/CanvasGroup.h"

namespace rt {

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject()); }

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

Color Button::CurrentTint() const {
    if (!IsInteractable()) return colors.disabled;
    if (pressed_) return colors.pressed;
    return hovered_ ? colors.highlighted : colors.normal;
}

} // namespace rt
