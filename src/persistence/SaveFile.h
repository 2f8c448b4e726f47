#pragma once
#include "core/Hooks/SavedGame.h"
#include "runtime/Component.h"

namespace myrmica {

// The saved game as the colony's turn sees it: when the colony dies its save goes, so that a
// dead colony stays dead.
class SaveFile : public rt::Component, public SavedGame {
public:
    void DeleteFile() override;
};

} // namespace myrmica
