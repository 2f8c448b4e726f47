#pragma once
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/ui/Signal.h"

namespace rt {

// A pressable control. The pointer reaches it through the Image (or Label) of its object or
// of a child; the UIEventSystem presses it and clicks it when the pointer is released over
// the same button. The renderer multiplies the colour of the button's own Image by
// CurrentTint(), so disabled and pressed states show without extra scene objects.
class Button : public Component {
public:
    struct Colors {
        Color normal{1, 1, 1, 1};
        Color highlighted{1.12f, 1.12f, 1.12f, 1}; // under the mouse: a touch brighter
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
    };

    bool interactable = true;
    Colors colors;
    Signal<> onClick;
    Signal<> onPointerDown;
    Signal<> onPointerUp;

    // Interactable, active and enabled, and no enclosing CanvasGroup forbids interaction.
    bool IsInteractable() const;
    // Invokes onClick when IsInteractable(); returns whether it did. The headless driver
    // presses buttons this way.
    bool Click();
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }
    Color CurrentTint() const;

private:
    friend class UIEventSystem;
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace rt
