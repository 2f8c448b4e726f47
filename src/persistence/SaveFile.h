#pragma once
#include "core/Hooks/SavedGame.h"
#include "runtime/Component.h"

namespace myrmica {

// The saved game as the colony's turn sees it: loaded when a game starts from it, written when
// the end-of-turn panel closes, and gone when the colony dies, so that a dead colony stays dead.
class SaveFile : public rt::Component, public SavedGame {
public:
    void Save() override;
    bool Load() override;
    void DeleteFile() override;
};

} // namespace myrmica
