#pragma once

namespace myrmica {

// The tutorial flags raised by the map turn after an exploration (TutorialControl). While the
// scene has no tutorials, no hint waits.
class TutorialHints {
public:
    virtual ~TutorialHints() = default;
    virtual void SetWaitingForHarvest() = 0;
    virtual void SetWaitingForFight() = 0;
};

} // namespace myrmica
