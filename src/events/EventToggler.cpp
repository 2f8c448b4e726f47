/*
 * Hides the feed on enable and shows it again on disable, except while the scene quits or when
 * KeepHidden skips that one return.
 */
#include "events/EventToggler.h"

#include "events/MapEventHandler.h"
#include "runtime/Scene.h"

namespace myrmica {

void EventToggler::OnEnable() {
    if (MapEventHandler* feed = MapEventHandler::instance(scene())) feed->HidePanel();
}

void EventToggler::OnDisable() {
    if (scene().IsQuitting()) return;
    if (KeepHidden) {
        KeepHidden = false;
        return;
    }
    if (MapEventHandler* feed = MapEventHandler::instance(scene())) feed->MakePanelVisible();
}

} // namespace myrmica
