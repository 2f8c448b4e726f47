#pragma once

namespace myrmica {

// What the end of a game needs of the save file (SaveLoad): a dead colony cannot be loaded again.
class SavedGame {
public:
    virtual ~SavedGame() = default;
    virtual void DeleteFile() = 0;
};

} // namespace myrmica
