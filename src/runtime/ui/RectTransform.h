#pragma once
#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/ui/Rect.h"

namespace rt {

// Where a UI element sits inside its parent's rect, in canvas space (reference pixels, y
// downward from the top-left).
//  - anchorMin / anchorMax: fractions 0..1 of the parent rect (0, 0 = its top-left corner,
//    1, 1 = its bottom-right). Equal anchors pin a point; different ones stretch.
//  - sizeDelta: the element's size minus the anchors' span (its plain size when the anchors
//    are equal).
//  - pivot: the element's own reference point, 0..1 of its size (0.5, 0.5 = centre).
//  - anchoredPosition: the pivot's offset from the anchor reference point (the point of the
//    anchor box at the pivot fraction); positive y moves down.
// An element without a RectTransform fills its parent's rect. The object's transform is not
// used by the layout.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.f, 100.f};

    // Shorthands for the usual set-ups.
    void SetStretch(float left = 0, float top = 0, float right = 0, float bottom = 0);    // fill the parent with margins
    void SetFixed(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f}); // a pinned box

    // The rect in canvas space from the last UILayout pass.
    const Rect& rect() const { return rect_; }
    // The rect inside a parent rect (what the layout stores).
    Rect Compute(const Rect& parent) const;

private:
    friend class UILayout;
    Rect rect_{};
};

} // namespace rt
