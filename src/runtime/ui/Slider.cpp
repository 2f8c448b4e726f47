#include "runtime/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/Mathf.h"
#include "runtime/SceneObject.h"
#include "runtime/ui/CanvasGroup.h"

namespace rt {

float Slider::Constrain(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = Clamp(static_cast<float>(RoundHalfEven(v)), lo, hi);
    return v;
}

void Slider::SetValue(float v) {
    const float next = Constrain(v);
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

float Slider::ValueAt(const Rect& rect, Vec2 point) const {
    float t = 0.f;
    switch (direction) {
    case Direction::LeftToRight: t = InverseLerp(rect.x, rect.xMax(), point.x); break;
    case Direction::RightToLeft: t = InverseLerp(rect.xMax(), rect.x, point.x); break;
    case Direction::BottomToTop: t = InverseLerp(rect.yMax(), rect.y, point.y); break;
    case Direction::TopToBottom: t = InverseLerp(rect.y, rect.yMax(), point.y); break;
    }
    return Constrain(minValue + (maxValue - minValue) * t);
}

bool Slider::IsInteractable() const { return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject()); }

} // namespace rt
