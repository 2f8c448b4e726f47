#pragma once

namespace myrmica {

// The tutorial flags raised by the map turn after an exploration and by the map event feed after
// a harvest (TutorialControl). While the scene has no tutorials, no hint waits.
class TutorialHints {
public:
    virtual ~TutorialHints() = default;
    virtual void SetWaitingForHarvest() = 0;
    virtual void SetWaitingForFight() = 0;
    virtual void SetTileWasHarvested() = 0;
};

} // namespace myrmica
