/*
 * Scrolls by writing the content's anchored y and derives everything else from it, so no separate
 * position is stored. SetScrollPosition is the one place that clamps and writes it, and it then
 * resizes and moves the handle. The visibility tests compare an item's span with the stretch of
 * content in view.
 */
#include "runtime/ui/ScrollRect.h"

#include <algorithm>

#include "runtime/SceneObject.h"

namespace rt {

namespace {

// A box with meeting anchors has its height in sizeDelta, so a change counts at once; a stretched
// one depends on its parent and needs the last layout's rect.
float HeightOf(const RectTransform& box) { return box.anchorMin.y == box.anchorMax.y ? box.sizeDelta.y : box.rect().height; }

} // namespace

float ScrollRect::scrollPosition() const {
    // Scrolling down moves the content up, and y grows downward, hence the opposite sign.
    const RectTransform* c = content.get();
    return c ? -c->anchoredPosition.y : 0.f;
}

void ScrollRect::SetScrollPosition(float position) {
    if (RectTransform* c = content.get()) c->anchoredPosition.y = -std::clamp(position, 0.f, MaxScroll());
    PlaceHandle();
}

void ScrollRect::PlaceHandle() {
    RectTransform* h = handle.get();
    if (!h) return;
    const float view = ViewportHeight(), whole = ContentHeight(), most = MaxScroll();
    h->gameObject().SetActive(most > 0.f);
    // Also keeps the division by most below from dividing by zero.
    if (most <= 0.f) return;
    // A view of 200 over content of 800 gives a handle of 50; at position 300 of 600 it sits at
    // 75. The outer min stops minHandleHeight from making it taller than the view.
    h->sizeDelta.y = std::min(std::max(view * view / whole, minHandleHeight), view);
    h->anchoredPosition.y = (view - h->sizeDelta.y) * scrollPosition() / most;
}

float ScrollRect::ViewportHeight() const {
    const auto* own = gameObject().GetComponent<RectTransform>();
    return own ? HeightOf(*own) : 0.f;
}

float ScrollRect::ContentHeight() const {
    const RectTransform* c = content.get();
    return c ? HeightOf(*c) : 0.f;
}

float ScrollRect::MaxScroll() const { return std::max(ContentHeight() - ViewportHeight(), 0.f); }

ScrollRect::Span ScrollRect::SpanOf(const RectTransform& item) const {
    const RectTransform* c = content.get();
    const float width = c ? (c->anchorMin.x == c->anchorMax.x ? c->sizeDelta.x : c->rect().width) : 0.f;
    const Rect r = item.Compute({0.f, 0.f, width, ContentHeight()});
    return {r.y, r.yMax()};
}

void ScrollRect::ScrollIntoView(const RectTransform& item) {
    const Span s = SpanOf(item);
    const float view = ViewportHeight();
    float position = scrollPosition();
    // The top is checked last so that it wins for a tall item: with a view of 200 at 0, an item
    // from 100 to 400 first asks for 200 and then settles on 100.
    if (s.bottom > position + view) position = s.bottom - view;
    if (s.top < position) position = s.top;
    SetScrollPosition(position);
}

bool ScrollRect::IsInView(const RectTransform& item) const {
    const Span s = SpanOf(item);
    const float position = scrollPosition();
    // Strict comparisons: an item that merely touches an edge of the view is out of view.
    return s.top < position + ViewportHeight() && s.bottom > position;
}

bool ScrollRect::IsScrolledOutOfView(const SceneObject& object) {
    for (const SceneObject* view = object.parent(); view; view = view->parent()) {
        const auto* scroll = view->GetComponent<ScrollRect>();
        const RectTransform* c = scroll && scroll->enabled() ? scroll->content.get() : nullptr;
        if (!c) continue;
        // The item of the content's list that holds the object.
        for (const SceneObject* o = &object; o && o != view; o = o->parent()) {
            // Climbs to the content's direct child, since SpanOf measures against the content. An
            // object outside the content, such as the handle, gets no verdict from this scroll
            // view.
            if (o->parent() != &c->gameObject()) continue;
            const auto* item = o->GetComponent<RectTransform>();
            if (item && !scroll->IsInView(*item)) return true;
            break;
        }
    }
    return false;
}

} // namespace rt
