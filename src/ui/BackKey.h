#pragma once
#include "runtime/Component.h"

namespace myrmica {

// Escape on a desktop, the back key on a phone: closes what lies on top, the way its own close
// control would. In turn: the top panel (one without a close control, such as the game-over
// screen's choice, keeps the key), the open map pop-up, the build panel, the build view, and
// last the map itself, for the nest. On the nest screen with nothing open it does nothing.
class BackKey : public rt::Component {
public:
    // What the key did: closed something (true), or found nothing to close.
    bool CloseTop();

protected:
    void Update() override;
};

} // namespace myrmica
