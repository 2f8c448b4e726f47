#pragma once
#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/render/Camera.h"

namespace myrmica {

// The nest camera's build view: it shows render layer 10 (the cells on offer and the
// construction borders) and hands every press on the nest to the grid, which opens the build
// panel for a cell on offer.
class CameraControl : public rt::Component {
public:
    static constexpr int kBuildViewLayer = 10;

    void ActivateBuildView();
    void DeactivateBuildView();

    bool buildviewactive = false;
    rt::Weak<rt::Camera> cam;

protected:
    void Update() override;
};

} // namespace myrmica
