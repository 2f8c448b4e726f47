#pragma once

namespace rt {

class SceneObject;

// Told of what is done to the scene's controls (the recorder of a played game listens): each
// click of a button and each tap on an object that takes taps, such as a map tile, before it
// takes effect and after. Clicks that the game makes while handling another come nested
// between the outer one's two calls. A scene service; without one nothing is told.
class ActionObserver {
public:
    virtual ~ActionObserver() = default;
    virtual void Before(SceneObject& target) = 0;
    // The target may be gone by then (a click that ended the scene).
    virtual void After() = 0;
};

} // namespace rt
