#pragma once
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// The start-up scene's one behaviour: after a second it shows its loading sign and asks for
// the game scene.
class LoadScene : public rt::Component {
public:
    static constexpr int kGameSceneIndex = 1;
    static constexpr float kDelaySeconds = 1.f;

    rt::Weak<rt::SceneObject> loading;

protected:
    void Start() override;
};

} // namespace myrmica
