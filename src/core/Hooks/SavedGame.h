#pragma once

namespace myrmica {

// What the turn needs of the save file (SaveLoad): a game is loaded at its start and saved
// after each turn, and a dead colony cannot be loaded again.
class SavedGame {
public:
    virtual ~SavedGame() = default;
    virtual void Save() = 0;
    // False when no save could be loaded; the game is then as it was.
    virtual bool Load() = 0;
    virtual void DeleteFile() = 0;
};

} // namespace myrmica
