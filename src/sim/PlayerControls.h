#pragma once
#include <string>
#include <string_view>

#include "core/ControlSource.h"
#include "runtime/Scene.h"
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// Pressing the controls a player sees, by "Class.field" as "dump ui" lists them (FindControl
// finds them).

// Presses a button the way a finger would: refused when it is missing, hidden, covered by an
// open panel it is not part of, or not usable now. Nothing changes on a refusal.
Outcome PressControl(rt::Scene& scene, std::string_view owner, std::string_view field);

// Whether `object` is `ancestor` or lies below it.
bool IsWithin(const rt::SceneObject& object, const rt::SceneObject& ancestor);

} // namespace myrmica::sim
