/*
 * Takes posted pointers, wheel turns, keys and hover points, offers pointers and wheel to the UI
 * first, and passes the rest to the gesture recogniser and the listeners. Polling works by stamps:
 * a post writes the number of the next frame and a query compares it with the current one, so
 * nothing has to be reset when a frame ends. The UI gets its canvas size before it gets a point,
 * because both follow from screenSize_. Update adds what needs no event, namely long presses, and
 * settles the last posted hover.
 */
#include "runtime/input/Input.h"

#include <algorithm>

#include "runtime/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/UIEventSystem.h"

namespace rt {

namespace {
// Must match the length of keys_ and the number of Key values. KeyIndex clamps to it, so a stray
// value lands on the first or last key and not outside the array.
constexpr int kKeyCount = 8;
int KeyIndex(Key k) { return std::clamp(static_cast<int>(k), 0, kKeyCount - 1); }
} // namespace

Input& Input::Of(Scene& scene) {
    if (Input* existing = scene.Instance<Input>()) return *existing;
    SceneObject& object = scene.CreateObject("EventSystem");
    // A UI event system that the scene already has stays in use, wherever it sits.
    if (!scene.Instance<UIEventSystem>()) object.AddComponent<UIEventSystem>();
    return object.AddComponent<Input>();
}

void Input::Awake() { scene().SetInstance<Input>(this); }

void Input::OnDestroy() { scene().ClearInstance<Input>(this); }

// With frameCount at 7 a post is stamped 8, and queries match it only while the count is 8.
std::int64_t Input::Now() const { return scene().frameCount(); }

// Events posted now show in the state of the next tick.
std::int64_t Input::PostStamp() const { return scene().frameCount() + 1; }

// Adding a finger can move the others, which ends references and pointers taken into fingers_
// before.
Input::FingerState& Input::State(int finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const FingerState& f) { return f.finger == finger; });
    if (it != fingers_.end()) return *it;
    fingers_.push_back({finger, {}, {}});
    return fingers_.back();
}

const Input::FingerState* Input::FindState(int finger) const {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const FingerState& f) { return f.finger == finger; });
    return it == fingers_.end() ? nullptr : &*it;
}

void Input::SetScreenSize(Vec2 pixels) {
    // A size that is zero or negative in either direction is ignored and the last usable one
    // stays.
    if (pixels.x > 0 && pixels.y > 0) screenSize_ = pixels;
}

void Input::PostPointer(int finger, PointerPhase phase, Vec2 screenPoint) {
    UIEventSystem* ui = scene().Instance<UIEventSystem>();
    if (ui) ui->SetCanvasSize(Canvas::SizeFor(screenSize_));
    const Vec2 canvasPoint = Canvas::WindowToCanvas(screenPoint, screenSize_);
    const double time = scene().timeExact();
    const std::int64_t stamp = PostStamp();

    if (phase == PointerPhase::Down) {
        // A finger that goes down twice without lifting has its old press cancelled first, so
        // whichever of the UI and the recogniser owned it sees it end.
        if (const FingerState* old = FindState(finger); old && old->held) PostPointer(finger, PointerPhase::Cancel, old->position);
        // Listed in the order the fingers went down.
        std::erase_if(fingers_, [&](const FingerState& f) { return f.finger == finger; });
    }
    FingerState& state = State(finger);
    // Only the first post for a frame sets frameStart. A finger at x 10 that moves to 14 and then
    // 20 has a delta of 10 in touches(); one that just went down starts from its own point.
    if (state.stamp != stamp) {
        state.frameStart = phase == PointerPhase::Down ? screenPoint : state.position;
        state.stamp = stamp;
    }
    // The UI's listeners may post input too, so the state is looked up again after them.
    switch (phase) {
    case PointerPhase::Down: {
        state.position = screenPoint;
        // Set before the UI is called, so its listeners already find the finger held.
        state.held = true;
        state.downStamp = stamp;
        const bool taken = ui && ui->PointerDown(finger, canvasPoint);
        State(finger).overUI = taken;
        if (!taken) recognizer_.Handle({finger, phase, screenPoint, time});
        break;
    }
    case PointerPhase::Move:
        state.position = screenPoint;
        if (!state.held) break; // a mouse moving with no button down
        // overUI was settled when the finger went down, so a drag keeps its owner even when it
        // crosses the edge of the UI.
        if (!state.overUI) recognizer_.Handle({finger, phase, screenPoint, time});
        else if (ui) ui->PointerMove(finger, canvasPoint);
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel: {
        if (!state.held) break;
        // A Cancel keeps the last known position and ignores the point posted with it.
        if (phase == PointerPhase::Up) state.position = screenPoint;
        state.held = false;
        state.upStamp = stamp;
        const Vec2 last = state.position;
        if (!state.overUI) recognizer_.Handle({finger, phase, last, time});
        else if (ui && phase == PointerPhase::Up) ui->PointerUp(finger, canvasPoint);
        else if (ui) ui->PointerCancel(finger);
        break;
    }
    }
    Publish();
}

void Input::Publish() {
    // The queue is emptied before any listener runs, so a listener that posts input and gets here
    // again does not see the same gestures twice.
    const std::vector<Gesture> fresh = recognizer_.TakeGestures();
    if (fresh.empty()) return;
    const std::int64_t stamp = PostStamp();
    if (gestureStamp_ != stamp) {
        gestures_.clear();
        gestureStamp_ = stamp;
    }
    for (const Gesture& g : fresh) {
        gestures_.push_back(g);
        onGesture.Invoke(g);
    }
}

void Input::Update() {
    // The same clock as in PostPointer, so hold times are measured correctly.
    recognizer_.Update(scene().timeExact());
    // Gestures found here are stamped for the next frame: onGesture hears them now, FrameGestures
    // shows them one frame later.
    Publish();
    if (hoverPosted_) ApplyHover();
}

void Input::PostHover(const Vec2* screenPoint) {
    // A mouse reports many moves a frame; the button under it is looked up once a frame.
    hoverAt_ = screenPoint ? std::optional<Vec2>(*screenPoint) : std::nullopt;
    hoverPosted_ = true;
}

void Input::ApplyHover() {
    // Cleared before the UI is called, so a hover posted from within that call waits for the next
    // update and is not lost.
    hoverPosted_ = false;
    UIEventSystem* ui = scene().Instance<UIEventSystem>();
    if (!ui) return;
    ui->SetCanvasSize(Canvas::SizeFor(screenSize_));
    const Vec2 canvasPoint = hoverAt_ ? Canvas::WindowToCanvas(*hoverAt_, screenSize_) : Vec2{};
    ui->Hover(hoverAt_ ? &canvasPoint : nullptr);
}

void Input::PostWheel(Vec2 delta, Vec2 screenPoint) {
    // A scroll view under the mouse takes the wheel.
    if (UIEventSystem* ui = scene().Instance<UIEventSystem>()) {
        ui->SetCanvasSize(Canvas::SizeFor(screenSize_));
        // A turn the UI takes leaves WheelDelta and WheelPosition as they were and does not reach
        // onWheel.
        if (ui->Wheel(Canvas::WindowToCanvas(screenPoint, screenSize_), delta)) return;
    }
    wheelAt_ = screenPoint;
    const std::int64_t stamp = PostStamp();
    // Turns of one frame add up: 1 and then 2 notches poll as 3, while listeners get each delta by
    // itself.
    if (wheelStamp_ != stamp) {
        wheel_ = {};
        wheelStamp_ = stamp;
    }
    wheel_ = wheel_ + delta;
    onWheel.Invoke(delta);
}

void Input::PostKey(Key key, bool down) {
    KeyState& k = keys_[KeyIndex(key)];
    // A repeated down of a held key is not a new press for KeyWentDown, though onKey still hears
    // it. Release leaves the stamp, so a key pressed and let go between two ticks is still seen.
    if (down && !k.held) k.downStamp = PostStamp();
    k.held = down;
    onKey.Invoke(key, down);
}

int Input::TouchCount() const {
    return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const FingerState& f) { return f.held; }));
}

// Refills one shared buffer, so a reference from an earlier call shows the new content.
const std::vector<Input::Touch>& Input::touches() const {
    touches_.clear();
    for (const FingerState& f : fingers_)
        if (f.held) touches_.push_back({f.finger, f.position, f.stamp == Now() ? f.position - f.frameStart : Vec2{}, f.overUI});
    return touches_;
}

bool Input::PointerHeld(int finger) const {
    const FingerState* f = FindState(finger);
    return f && f->held;
}

bool Input::PointerWentDown(int finger) const {
    const FingerState* f = FindState(finger);
    return f && f->downStamp == Now();
}

bool Input::PointerWentUp(int finger) const {
    const FingerState* f = FindState(finger);
    return f && f->upStamp == Now();
}

Vec2 Input::PointerPosition(int finger) const {
    const FingerState* f = FindState(finger);
    return f ? f->position : Vec2{};
}

bool Input::IsPointerTakenByUI(int finger) const {
    const FingerState* f = FindState(finger);
    return f && f->held && f->overUI;
}

// Looks at the position, not the press: it also answers for a lifted finger, and for one that went
// down beside the UI and moved over it.
bool Input::IsPointerOverUI(int finger) const {
    const FingerState* f = FindState(finger);
    return f && IsScreenPointOverUI(f->position);
}

bool Input::IsScreenPointOverUI(Vec2 screenPoint) const {
    UIEventSystem* ui = scene().Instance<UIEventSystem>();
    if (!ui) return false;
    ui->SetCanvasSize(Canvas::SizeFor(screenSize_));
    return ui->IsPointerOverUI(Canvas::WindowToCanvas(screenPoint, screenSize_));
}

// wheel_ keeps its old sum until the next turn, so the stamp decides whether it still counts.
Vec2 Input::WheelDelta() const { return wheelStamp_ == Now() ? wheel_ : Vec2{}; }

bool Input::KeyHeld(Key key) const { return keys_[KeyIndex(key)].held; }

bool Input::AnythingHeld() const {
    return TouchCount() > 0 || std::any_of(std::begin(keys_), std::end(keys_), [](const KeyState& k) { return k.held; });
}

bool Input::KeyWentDown(Key key) const { return keys_[KeyIndex(key)].downStamp == Now(); }

// Both keys held cancel out to 0.
float Input::HorizontalAxis() const { return (KeyHeld(Key::Right) ? 1.f : 0.f) - (KeyHeld(Key::Left) ? 1.f : 0.f); }

float Input::VerticalAxis() const { return (KeyHeld(Key::Up) ? 1.f : 0.f) - (KeyHeld(Key::Down) ? 1.f : 0.f); }

// The result is a reference, so the empty answer has to be a member too.
const std::vector<Gesture>& Input::FrameGestures() const { return gestureStamp_ == Now() ? gestures_ : noGestures_; }

} // namespace rt
