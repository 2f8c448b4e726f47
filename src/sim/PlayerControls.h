#pragma once
#include <string>
#include <string_view>

#include "runtime/Scene.h"
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// Finding and pressing the controls a player sees, by "Class.field" as "dump ui" lists them.

// The control's object, shown or not; nullptr when the scene has no such control.
rt::SceneObject* FindControl(const rt::Scene& scene, std::string_view owner, std::string_view field);

// Presses a button the way a finger would: refused when it is missing, hidden, covered by an
// open panel it is not part of, or not usable now. Nothing changes on a refusal.
Outcome PressControl(rt::Scene& scene, std::string_view owner, std::string_view field);

// Whether `object` is `ancestor` or lies below it.
bool IsWithin(const rt::SceneObject& object, const rt::SceneObject& ancestor);

} // namespace myrmica::sim
