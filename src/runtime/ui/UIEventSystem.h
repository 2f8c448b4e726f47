#pragma once
#include <vector>

#include "runtime/Component.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/ui/UILayout.h"

namespace rt {

class Button;
class ScrollRect;
class Slider;

// Routes pointers (fingers) to the UI of its scene, in canvas coordinates. A pointer that
// goes down on a raycast target (an Image or Label flagged as one, or a Slider) belongs to
// the UI until it goes up: the input hub then keeps it away from the gestures, so a tap on a
// button never also reaches the map. The topmost target under the pointer is found in
// drawing order (see UILayout), skipping inactive objects, disabled components and branches
// whose CanvasGroup does not block raycasts. From the hit object the nearest Button or
// Slider up its parents handles the pointer:
//  - a Button that is interactable is pressed and gets onPointerDown; on release it gets
//    onPointerUp, and onClick when the pointer is released over the same button and it is
//    still interactable;
//  - a Slider that is interactable takes the value under the pointer, and follows it while
//    the pointer moves, until release.
// Otherwise, inside a ScrollRect (the nearest one up the parents), a pointer that moves past
// the scroll view's drag threshold drags its content; the button it went down on is let go
// without a click. Below a RectMask only the part inside the mask takes the pointer.
// One per scene; it registers itself as the scene's instance.
class UIEventSystem : public Component {
public:
    // Returns true when the UI took the pointer.
    bool PointerDown(int finger, Vec2 canvasPoint);
    void PointerMove(int finger, Vec2 canvasPoint);
    void PointerUp(int finger, Vec2 canvasPoint);
    // The pointer was lost (window left, touch cancelled): releases without a click.
    void PointerCancel(int finger);
    // A wheel turn (notches, y positive away from the user) at the point: the scroll view
    // under it scrolls. Returns true when there was one.
    bool Wheel(Vec2 canvasPoint, Vec2 notches);

    // The mouse moved to the point (no point: it left the window). The button under it is
    // drawn highlighted; fingers do not hover.
    void Hover(const Vec2* canvasPoint);

    // Whether any raycast target lies under the point (the "pointer is over the UI" test).
    bool IsPointerOverUI(Vec2 canvasPoint);
    // The topmost raycast target's object under the point, or nullptr.
    SceneObject* RaycastTarget(Vec2 canvasPoint);
    // Whether the finger went down on the UI and has not been released yet.
    bool IsPointerTaken(int finger) const;

    void SetCanvasSize(Vec2 size) { canvasSize_ = size; }
    Vec2 canvasSize() const { return canvasSize_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Press {
        int finger;
        Weak<Button> button;
        Weak<Slider> slider;
        Rect sliderRect;
        Weak<ScrollRect> scroll;
        Vec2 downPoint;
        float scrollAtDown = 0.f;
        bool dragging = false;
    };
    struct Handler {
        Button* button = nullptr;
        Slider* slider = nullptr;
    };
    // The nearest enabled Button or Slider from the hit object up to its canvas.
    static Handler HandlerOf(SceneObject* hit);
    // The nearest enabled ScrollRect from the hit object up to its canvas.
    static ScrollRect* ScrollOf(SceneObject* hit);
    // Lets the press's button go without a click.
    void LetGo(Press& press);
    const UILayout::Node* Hit(Vec2 canvasPoint);
    Press* Find(int finger);
    Weak<Button> hovered_;
    void Release(int finger, const Vec2* canvasPoint);

    UILayout layout_;
    Vec2 canvasSize_{1920.f, 1080.f};
    std::vector<Press> presses_;
};

} // namespace rt
