#pragma once
#include "runtime/Component.h"

namespace myrmica {

// Leaving the game, or starting the game scene afresh (which drops everything not saved).
class Quit : public rt::Component {
public:
    void Exit();
    void Restart();
};

} // namespace myrmica
