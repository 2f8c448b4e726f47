#pragma once

namespace myrmica {

class GUILink;

// The main menu's new-game, options and language entries with the panels they open, the
// load-game control's action, and the panel stack's canvases and language panel template.
// Runs after the main menu and the game canvas exist.
void BuildMenuPanels(GUILink& link);

} // namespace myrmica
