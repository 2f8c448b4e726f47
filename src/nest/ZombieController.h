#pragma once
#include "runtime/Component.h"

namespace myrmica {

// A zombie ant shambling along the ground above the nest: it moves along world -x and turns
// about its z axis towards the way it goes (180 degrees). A long frame counts as one second, so
// the figure does not leap after a pause.
class ZombieController : public rt::Component {
public:
    static constexpr float kMoveDirection = 180.f;

    float moveSpeed = 1.f;
    float turnSpeed = 1.f;
    // The stretch of ground it walks: past `leftEnd` it comes back in at `rightEnd`, starting
    // from `wrapAngle` again. Both 0: it walks on for ever.
    float leftEnd = 0.f;
    float rightEnd = 0.f;
    float wrapAngle = kMoveDirection;

    // The angle `from` turned towards `to` by the share `t` of the shorter way (degrees).
    static float TurnTowards(float from, float to, float t);

protected:
    void Update() override;
};

} // namespace myrmica
