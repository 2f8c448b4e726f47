#pragma once

namespace myrmica {

// The construction line of the end-of-turn panel (EventPanelHandler.BuildEvent); entry 7
// reports a finished outpost, 8 a finished outpost upgrade.
class ConstructionNews {
public:
    virtual ~ConstructionNews() = default;
    virtual void BuildEvent(int type) = 0;
};

} // namespace myrmica
