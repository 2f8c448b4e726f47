#pragma once

namespace myrmica {

// The construction line of the end-of-turn panel (EventPanelHandler.BuildEvent): 0 a new room
// was built, 1 a new expansion, 5 under construction, 7 a finished outpost, 8 a finished
// outpost upgrade; later calls in a turn overwrite earlier ones.
class ConstructionNews {
public:
    virtual ~ConstructionNews() = default;
    virtual void BuildEvent(int type) = 0;
};

} // namespace myrmica
