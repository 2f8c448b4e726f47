#include "runtime/ui/Button.h"

#include "runtime/ActionObserver.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/CanvasGroup.h"

namespace rt {

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject()); }

bool Button::Click() {
    if (!IsInteractable()) return false;
    // Taken before the click: the click may end the scene and the button with it.
    ActionObserver* observer = scene().Service<ActionObserver>();
    if (observer) observer->Before(gameObject());
    onClick.Invoke();
    if (observer) observer->After();
    return true;
}

Color Button::CurrentTint() const {
    if (!IsInteractable()) return colors.disabled;
    if (pressed_) return colors.pressed;
    return hovered_ ? colors.highlighted : colors.normal;
}

} // namespace rt
