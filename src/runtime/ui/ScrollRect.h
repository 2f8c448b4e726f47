#pragma once
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

class SceneObject;

// A vertical scroll view: its object's rect shows part of a taller `content`. The content is
// a box pinned at the top of that rect (anchors and pivot at y 0); scrolling moves it up by the
// scroll position, in reference pixels from 0 (its top in view) to MaxScroll (its bottom in
// view), and its anchored y belongs to the scroll view. Heights are the boxes' own sizes
// (their sizeDelta where the vertical anchors meet, else the last layout's rect).
//
// The UIEventSystem drives it: a finger that goes down anywhere over it and moves further
// than dragThreshold drags the content (a button under the finger is let go without a click),
// and the wheel over it scrolls by wheelStep a notch. Put a RectMask beside it to hide the
// content outside its rect; the object needs a raycast target (an invisible Image will do) so
// that the gaps between items take the finger too.
//
// An optional `handle`, a box in the view pinned at its top (anchors and pivot at y 0), shows
// the part in view: as tall as the view's share of the content, at the scroll position's
// share of the way down, and hidden while the whole content fits. It follows every scroll.
class ScrollRect : public Component {
public:
    Weak<RectTransform> content;
    Weak<RectTransform> handle;
    float minHandleHeight = 24.f; // reference pixels
    float wheelStep = 60.f;       // reference pixels per wheel notch
    float dragThreshold = 16.f;   // reference pixels

    float scrollPosition() const;
    // Clamped to 0..MaxScroll; the handle follows.
    void SetScrollPosition(float position);
    void ScrollBy(float delta) { SetScrollPosition(scrollPosition() + delta); }
    float MaxScroll() const;
    float ViewportHeight() const;
    float ContentHeight() const;

    // Scrolls as little as needed to bring `item`, a child of the content, wholly into view
    // (its top, if it is taller than the view).
    void ScrollIntoView(const RectTransform& item);
    // Whether some part of `item`, a child of the content, lies in view.
    bool IsInView(const RectTransform& item) const;
    // Whether a scroll view that holds `object` (in its content, at any depth) has it scrolled
    // wholly out of view.
    static bool IsScrolledOutOfView(const SceneObject& object);

private:
    struct Span {
        float top, bottom;
    };
    // The item's vertical extent inside the content, from the content's top.
    Span SpanOf(const RectTransform& item) const;
    void PlaceHandle();
};

} // namespace rt
