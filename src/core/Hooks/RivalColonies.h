#pragma once

namespace myrmica {

// What the core needs of the rival controller (AIController).
class RivalColonies {
public:
    virtual ~RivalColonies() = default;
    // amount > 0 places that many new colonies; -1 restores the loaded ones.
    virtual void InitializeAI(int amount) = 0;
    // The rivals' turn; their messages go into GameLogic::eventOverride.
    virtual void AITurn() = 0;
    // The colony founded by the player's drones (a standard colony of the player's own).
    virtual void AddPlayerDroneColony() = 0;
};

} // namespace myrmica
