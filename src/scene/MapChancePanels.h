#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {
class ExploreHandler;
class ModelBinding;
} // namespace myrmica

namespace myrmica::mapcards {

// The chance panels of an exploring pop-up: icon, percentage and bar for each chance shown.
void ChancePanels(rt::SceneObject& body, ModelBinding& binding, ExploreHandler& handler, float y);

} // namespace myrmica::mapcards
