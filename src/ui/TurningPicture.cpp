/*
 * Advances the picture's rotation by elapsed time, so its speed does not depend on the frame rate.
 */
#include "ui/TurningPicture.h"

#include <cmath>

#include "runtime/Scene.h"
#include "runtime/ui/Image.h"

namespace myrmica {

void TurningPicture::Update() {
    // Wrapping keeps the angle small: 350 plus 20 becomes 10.
    if (rt::Image* picture = image.get()) picture->rotation = std::fmod(picture->rotation + degreesPerSecond * scene().deltaTime(), 360.f);
}

} // namespace myrmica
