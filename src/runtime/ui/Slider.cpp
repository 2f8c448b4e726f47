/*
 * Keeps a number within a range and maps it to and from a point on the bar. All writes and reads
 * of the value pass through Constrain, so range fields may change at any time. ValueAt and
 * HandleAt use the same inset stretch in opposite directions, which keeps the handle under the
 * pointer.
 */
#include "runtime/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/Mathf.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/CanvasGroup.h"

namespace rt {

float Slider::Constrain(float v) const {
    // The limits may be given in reverse order; sorting them keeps the clamp valid.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = Clamp(v, lo, hi);
    // Rounding can leave the range, so it is clamped again: with a maximum of 2.6, 2.6 rounds to 3
    // and comes back to 2.6, which is not whole.
    if (wholeNumbers) v = Clamp(static_cast<float>(RoundHalfEven(v)), lo, hi);
    return v;
}

void Slider::SetValue(float v) {
    const float next = Constrain(v);
    // Compares with the constrained value, so a shift caused only by a changed range sends no
    // notice.
    if (next == value()) {
        value_ = next;
        return;
    }
    value_ = next;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

float Slider::NormalizedValue() const { return InverseLerp(minValue, maxValue, value()); }

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

namespace {
// Half the bar's thickness (its shorter side).
float Inset(const Rect& rect) { return std::min(rect.width, rect.height) * 0.5f; }
} // namespace

// On a bar 200 wide and 20 high at x 0 the inset is 10, so the stretch runs from 10 to 190 and a
// pointer at 100 gives t 0.5. Reversed directions swap the two ends.
float Slider::ValueAt(const Rect& rect, Vec2 point) const {
    const float e = Inset(rect);
    float t = 0.f;
    switch (direction) {
    case Direction::LeftToRight: t = InverseLerp(rect.x + e, rect.xMax() - e, point.x); break;
    case Direction::RightToLeft: t = InverseLerp(rect.xMax() - e, rect.x + e, point.x); break;
    case Direction::BottomToTop: t = InverseLerp(rect.yMax() - e, rect.y + e, point.y); break;
    case Direction::TopToBottom: t = InverseLerp(rect.y + e, rect.yMax() - e, point.y); break;
    }
    return Constrain(minValue + (maxValue - minValue) * t);
}

Vec2 Slider::HandleAt(const Rect& rect) const {
    const float e = Inset(rect);
    const float t = NormalizedValue();
    // Only the coordinate along the bar is replaced below; the other stays centred.
    Vec2 at = rect.center();
    switch (direction) {
    case Direction::LeftToRight: at.x = Lerp(rect.x + e, rect.xMax() - e, t); break;
    case Direction::RightToLeft: at.x = Lerp(rect.xMax() - e, rect.x + e, t); break;
    case Direction::BottomToTop: at.y = Lerp(rect.yMax() - e, rect.y + e, t); break;
    case Direction::TopToBottom: at.y = Lerp(rect.y + e, rect.yMax() - e, t); break;
    }
    return at;
}

bool Slider::IsInteractable() const { return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject()); }

} // namespace rt
