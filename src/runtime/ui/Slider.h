#pragma once
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/ui/Rect.h"
#include "runtime/ui/Signal.h"

namespace rt {

// A value between min and max shown as a bar over its object's rect: the renderer draws the
// background, the filled part and (with showHandle) a handle at the value. Pressing or
// dragging on it moves the value to the pointer.
class Slider : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    Color backgroundColor{0.25f, 0.25f, 0.25f, 1};
    Color fillColor{0.4f, 0.7f, 0.3f, 1};
    Color handleColor{1, 1, 1, 1};
    bool showHandle = true;
    Signal<float> onValueChanged;

    // Always within the current range, even right after the range changed.
    float value() const { return Constrain(value_); }
    // Clamps to [min, max] (rounded when wholeNumbers) and notifies when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction 0..1 of the range (0 when min equals max).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    // The value that a pointer at `point` inside `rect` (canvas space) selects.
    float ValueAt(const Rect& rect, Vec2 point) const;
    // Where the handle's centre is drawn for the current value in `rect`. It travels between the
    // bar's ends inset by half the bar's thickness, so that it never hangs over them; ValueAt
    // reads the pointer along the same stretch.
    Vec2 HandleAt(const Rect& rect) const;
    // Interactable, active and enabled, and no enclosing CanvasGroup forbids interaction.
    bool IsInteractable() const;

private:
    float Constrain(float v) const;
    float value_ = 0.f;
};

} // namespace rt
