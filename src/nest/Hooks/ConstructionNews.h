#pragma once

namespace myrmica {

// The construction line of the end-of-turn panel (EventPanelHandler.BuildEvent): 0 a new room
// was built, 1 a new expansion, 5 under construction; later calls in a turn overwrite earlier.
class ConstructionNews {
public:
    virtual ~ConstructionNews() = default;
    virtual void BuildEvent(int type) = 0;
};

} // namespace myrmica
