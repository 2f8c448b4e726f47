#pragma once
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace myrmica {

class FigureHeading;

// Turns a figure's picture to where it walks (the figure's FigureHeading: its nest walk, or its
// walk on the surface above the nest). The nest lies in the world's x/z plane and is seen from
// above; the picture (the child `body`) rests at `restAngles` under its figure, which makes it
// lie upright in that plane, and is then turned about the view axis. A side-on ant is mirrored
// rather than turned upside down when it walks the other way. While it walks, the picture rocks
// a little from side to side with its steps.
class FigureFacing : public rt::Component {
public:
    static constexpr float kStepsPerSecond = 6.f;
    static constexpr float kRockDegrees = 7.f;

    rt::Weak<rt::SceneObject> body;
    // The picture's head points to local -x (as the ant emoji does); false for +x.
    bool facesLeft = true;
    // Nest figures are made turned 270 degrees about x and their pictures turned back by 180;
    // surface figures are made turned (90, 180, 0) and their pictures turned 180 about z.
    rt::Vec3 restAngles{180.f, 0.f, 0.f};
    // The picture stands off its figure's path by up to this much across the view (drawn once
    // at the start), so that figures on one path walk side by side, not on top of each other.
    rt::Vec2 spread{};

protected:
    void Start() override;
    void Update() override;

private:
    const FigureHeading* walk_ = nullptr;
    float stepPhase_ = 0.f; // radians; each figure starts at its own point of the step
    rt::Weak<rt::Component> walkOwner_;
};

} // namespace myrmica
