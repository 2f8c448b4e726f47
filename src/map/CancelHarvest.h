#pragma once
#include <string>

#include "map/MapMenu.h"

namespace myrmica {

// Calls a harvest off: the workers are home at the next turn.
class CancelHarvest : public MapMenu {
public:
    std::string antsOnTileText;

    void Setup() override;
    // 0 calls the harvest off; 17 keeps it.
    void ButtonPress(int decision);
    bool Call(std::string_view operation, std::optional<int> number) override;
};

} // namespace myrmica
