#pragma once
#include <utility>
#include <vector>

namespace rt {

class TriggerArea;

// The scene's register of enabled trigger areas, kept by the areas themselves (OnEnable /
// OnDisable), and the trigger-enter step the scene runs once a frame after the updates. The
// step costs nothing while no moving body is enabled.
class TriggerWorld {
public:
    void Add(TriggerArea& area);
    void Remove(TriggerArea& area);
    // Areas in the order they were enabled (Physics sorts its results itself).
    const std::vector<TriggerArea*>& areas() const { return areas_; }
    // Fires OnTriggerEnter for pairs that started to overlap since the last step.
    void Step();

private:
    std::vector<TriggerArea*> areas_;
    std::vector<TriggerArea*> movers_;
    std::vector<std::pair<TriggerArea*, TriggerArea*>> touching_; // (mover, other), both enabled
};

} // namespace rt
