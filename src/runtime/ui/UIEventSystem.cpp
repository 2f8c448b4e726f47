/*
 * Routes pointer input, in canvas coordinates, to buttons, sliders and scroll views. A down finds
 * the topmost target and records a press for the finger; moves and the release work from that
 * record rather than from what lies under the finger at that moment. A press on a slider sets its
 * value, while a press inside a scroll view can turn into a drag, which takes the button out of
 * the press so that no click follows. Listeners run in the middle of these steps and may change
 * the presses, so records are updated before they are called.
 */
#include "runtime/ui/UIEventSystem.h"

#include <algorithm>

#include "runtime/Scene.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Slider.h"

namespace rt {

namespace {

// Images and labels take the pointer by their flag, an enabled slider without one. Disabled
// components do not count.
bool IsRaycastTarget(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget) return true;
        if (auto* label = dynamic_cast<const Label*>(c.get()); label && label->raycastTarget) return true;
        if (dynamic_cast<const Slider*>(c.get())) return true;
    }
    return false;
}

} // namespace

// Climbs from the object hit to the nearest enabled handler, so a label inside a button presses
// that button. On one object a button goes before a slider, and the canvas object's own handlers
// still count, as the stop comes after them.
UIEventSystem::Handler UIEventSystem::HandlerOf(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (auto* b = o->GetComponent<Button>(); b && b->enabled()) return {b, nullptr};
        if (auto* s = o->GetComponent<Slider>(); s && s->enabled()) return {nullptr, s};
        if (o->GetComponent<Canvas>()) break; // handlers do not reach past the canvas
    }
    return {};
}

ScrollRect* UIEventSystem::ScrollOf(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->enabled()) return s;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void UIEventSystem::Awake() { scene().SetInstance<UIEventSystem>(this); }

void UIEventSystem::OnDestroy() { scene().ClearInstance<UIEventSystem>(this); }

const UILayout::Node* UIEventSystem::Hit(Vec2 canvasPoint) {
    const auto& nodes = layout_.Resolve(scene(), canvasSize_);
    // Walks the nodes backwards so that the last one that qualifies wins.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->blocksRaycasts && it->Reaches(canvasPoint) && IsRaycastTarget(*it->object)) return &*it;
    return nullptr;
}

SceneObject* UIEventSystem::RaycastTarget(Vec2 canvasPoint) {
    const UILayout::Node* node = Hit(canvasPoint);
    return node ? node->object : nullptr;
}

// A null point means that the pointer is over nothing, which clears the hover.
void UIEventSystem::Hover(const Vec2* canvasPoint) {
    Button* under = canvasPoint ? HandlerOf(RaycastTarget(*canvasPoint)).button : nullptr;
    Button* was = hovered_.get();
    if (was == under) return;
    if (was) was->hovered_ = false;
    if (under) under->hovered_ = true;
    hovered_ = under;
}

bool UIEventSystem::IsPointerOverUI(Vec2 canvasPoint) { return Hit(canvasPoint) != nullptr; }

UIEventSystem::Press* UIEventSystem::Find(int finger) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == finger; });
    return it == presses_.end() ? nullptr : &*it;
}

// True for any press that began on the UI, also one on a plain panel without a handler.
bool UIEventSystem::IsPointerTaken(int finger) const {
    return std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == finger; });
}

bool UIEventSystem::PointerDown(int finger, Vec2 canvasPoint) {
    if (Find(finger)) Release(finger, nullptr); // a down without its up: drop the old press
    const UILayout::Node* node = Hit(canvasPoint);
    // No press is recorded, so later moves and the release of this finger do nothing here.
    if (!node) return false;
    Press press{finger, nullptr, nullptr, {}, nullptr, canvasPoint};
    const Handler handler = HandlerOf(node->object);
    // Recorded even when the button is not interactable: it still takes the finger, but is neither
    // pressed nor clicked.
    press.button = handler.button;
    press.slider = handler.slider;
    // A slider keeps the pointer to itself; anything else in a scroll view may become a drag.
    if (!handler.slider) press.scroll = ScrollOf(node->object);
    if (ScrollRect* scroll = press.scroll.get()) press.scrollAtDown = scroll->scrollPosition();
    if (handler.slider) {
        // The slider's rect from the same layout pass.
        const auto& nodes = layout_.nodes();
        auto n =
            std::find_if(nodes.begin(), nodes.end(), [&](const UILayout::Node& x) { return x.object == &handler.slider->gameObject(); });
        // Kept for the whole press, so moves are measured against the bar as it was at the down.
        if (n != nodes.end()) press.sliderRect = n->rect;
    }
    // Stored before any listener runs, so a listener already finds the finger taken.
    presses_.push_back(press);
    if (Button* b = press.button.get(); b && b->IsInteractable()) {
        b->pressed_ = true;
        b->onPointerDown.Invoke();
    } else if (Slider* s = press.slider.get(); s && s->IsInteractable()) {
        s->SetValue(s->ValueAt(press.sliderRect, canvasPoint));
    }
    return true;
}

void UIEventSystem::PointerMove(int finger, Vec2 canvasPoint) {
    Press* press = Find(finger);
    if (!press) return;
    if (Slider* s = press->slider.get()) {
        // The finger may leave the bar; ValueAt limits the result to the range. A slider that
        // stops being interactable ignores the moves but keeps the finger.
        if (s->IsInteractable()) s->SetValue(s->ValueAt(press->sliderRect, canvasPoint));
        return;
    }
    // A copy, because the press may be gone once LetGo has run its listeners.
    const Weak<ScrollRect> scroll = press->scroll;
    if (!scroll) return;
    // The content follows the finger from where it went down.
    const float position = press->scrollAtDown - (canvasPoint.y - press->downPoint.y);
    if (!press->dragging) {
        // The distance counts in any direction, so a sideways move also starts the drag and lets
        // the button go. Once dragging, the threshold no longer applies, even back at the start.
        if ((canvasPoint - press->downPoint).Length() <= scroll->dragThreshold) return;
        press->dragging = true;
        LetGo(*press); // its listeners may post input: the press is not used after this
    }
    // A down at y 300 with the scroll at 50, moved to y 260, gives 50 + 40 = 90. The scroll view
    // is fetched again since a listener may have destroyed it.
    if (ScrollRect* s = scroll.get()) s->SetScrollPosition(position);
}

bool UIEventSystem::Wheel(Vec2 canvasPoint, Vec2 notches) {
    const UILayout::Node* node = Hit(canvasPoint);
    ScrollRect* scroll = node ? ScrollOf(node->object) : nullptr;
    if (!scroll) return false;
    // Positive notches lower the scroll position, towards the content's top: one notch at a
    // wheelStep of 60 is -60.
    scroll->ScrollBy(-notches.y * scroll->wheelStep);
    return true;
}

void UIEventSystem::LetGo(Press& press) {
    Button* b = press.button.get();
    // Cleared first, so that the search below does not count this press and the later release
    // finds no button to click.
    press.button = nullptr;
    if (!b || !b->pressed_) return;
    b->pressed_ = std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.button.get() == b; });
    b->onPointerUp.Invoke();
}

void UIEventSystem::PointerUp(int finger, Vec2 canvasPoint) { Release(finger, &canvasPoint); }

void UIEventSystem::PointerCancel(int finger) { Release(finger, nullptr); }

void UIEventSystem::Release(int finger, const Vec2* canvasPoint) {
    Press* found = Find(finger);
    if (!found) return;
    // Copied and removed before the listeners run: they see the finger as free, and may add
    // presses without upsetting the values used below.
    const Press press = *found;
    std::erase_if(presses_, [&](const Press& p) { return p.finger == finger; });
    Button* b = press.button.get();
    // Ends here for sliders, plain panels and drags, and for a button that was never pressed.
    if (!b || !b->pressed_) return;
    // Another finger may still hold the same button.
    b->pressed_ = std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.button.get() == b; });
    b->onPointerUp.Invoke();
    // A cancelled press gets its pointer-up notice but no click.
    if (!canvasPoint || !b->IsAlive()) return;
    // A click needs the release over the same button.
    SceneObject* over = RaycastTarget(*canvasPoint);
    // Compares the handlers, not the objects hit: pressing a button's label and releasing on its
    // background is still a click.
    if (over && HandlerOf(over).button == b) b->Click();
}

} // namespace rt
