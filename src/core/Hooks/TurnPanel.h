#pragma once
#include <string>

namespace myrmica {

// What the turn needs of the end-of-turn panel (EventPanelHandler).
class TurnPanel {
public:
    virtual ~TurnPanel() = default;
    virtual void ShowEventPanel(bool hibernate) = 0;
    virtual void HidePanel() = 0;
    // The turn's event text (the panel's event description).
    virtual void SetEventText(const std::string& eventString) = 0;
};

} // namespace myrmica
