#pragma once
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

class Movement;

// Turns a nest figure's picture to where it walks. The nest lies in the world's x/z plane and
// is seen from above; figures are made turned 270 degrees about x, so their picture (the child
// `body`) is turned back by 180 and then about the view axis. A side-on ant is mirrored rather
// than turned upside down when it walks the other way.
class FigureFacing : public rt::Component {
public:
    rt::Weak<rt::SceneObject> body;
    // The picture's head points to local -x (as the ant emoji does); false for +x.
    bool facesLeft = true;

protected:
    void Start() override;
    void Update() override;

private:
    rt::Weak<Movement> movement_;
};

} // namespace myrmica
