/*
 * Adds or removes the build layer in the camera's culling mask and, while the build view is on,
 * passes each new press to the grid.
 */
#include "ui/CameraControl.h"

#include "nest/BuildingGridLogic.h"
#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/render/LayerMask.h"

namespace myrmica {

void CameraControl::ActivateBuildView() {
    if (rt::Camera* camera = cam.get()) camera->cullingMask |= rt::LayerMask::Of(kBuildViewLayer);
    buildviewactive = true;
}

void CameraControl::DeactivateBuildView() {
    // Sets the whole mask rather than clearing one bit, so every other layer is shown afterwards,
    // whatever the mask was before.
    if (rt::Camera* camera = cam.get()) camera->cullingMask = rt::LayerMask::Everything & ~rt::LayerMask::Of(kBuildViewLayer);
    buildviewactive = false;
}

void CameraControl::Update() {
    if (!buildviewactive || !rt::Input::Of(scene()).PointerWentDown(0)) return;
    rt::Camera* camera = cam.get();
    // A camera that is switched off takes no presses for the nest.
    if (!camera || !camera->IsActiveAndEnabled()) return;
    if (BuildingGridLogic* grid = BuildingGridLogic::instance(scene())) grid->OnClick();
}

} // namespace myrmica
