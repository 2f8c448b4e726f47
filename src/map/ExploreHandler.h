#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/ButtonModel.h"
#include "map/MapMenu.h"
#include "runtime/Vector.h"

namespace myrmica {

// Sends ten workers or five soldiers to explore a tile, showing the chances of what they may
// find. The outpost pop-up uses one to show the chances around a planned outpost.
class ExploreHandler : public MapMenu {
public:
    // One chance panel: the icon of its chance index (0 carbohydrate, 1 protein, 2 material,
    // 3 lice, 4 mushrooms, 5 insects), the label and the bar's fill.
    struct ResPanel {
        bool shown = false;
        int resIcon = 0;
        std::string Text;
        float bar = 0.f;
    };
    std::array<ResPanel, 6> resPanels;
    bool nothingText = false;
    // The frame behind the panels: its position and size.
    rt::Vec2 statBackgroundPosition{-313.f, -162.f};
    rt::Vec2 statBackgroundSize{360.f, 160.f};
    ButtonModel sendWorkers{true, "Button/Send 10 Workers"};
    ButtonModel sendSoldiers{true, "Button/Send 5 Soldiers"};

    void Setup() override;
    void SetupMenu(const std::array<std::int32_t, 6>& resOnTile, bool soldiersToo, bool outpostcalls);
    // 0 sends workers, 1 sends soldiers, 2 cancels.
    void ButtonPress(int decision);
    int PanelsShown() const;

    bool Call(std::string_view operation, std::optional<int> number) override;

private:
    void FillPanels(const std::array<std::int32_t, 6>& resOnTile, bool outpostcalls);
};

} // namespace myrmica
