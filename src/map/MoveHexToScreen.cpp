#include "map/MoveHexToScreen.h"

#include "runtime/Scene.h"

namespace myrmica {

void MoveHexToScreen::Start() { mainPosition = gameObject().transform.localPosition; }

void MoveHexToScreen::Update() {
    // A uniform point in the ball: draws from the cube until one falls inside.
    rt::Random& random = scene().presentationRandom();
    rt::Vec3 offset;
    do {
        offset = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    } while (offset.Dot(offset) > 1.f);
    gameObject().transform.localPosition = mainPosition + offset * kRadius;
}

} // namespace myrmica
