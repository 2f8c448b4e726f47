#pragma once
#include <string>

#include "runtime/Scene.h"

namespace myrmica::sim {

// The driver's "dump ui" line: {"screen":..,"popup":..,"panel":..,"controls":{"Class.field":
// {"shown":..,"interactable":..,"text":..}}}. Controls come from every ControlSource in the
// scene, in hierarchy order.
std::string DumpUi(rt::Scene& scene);

} // namespace myrmica::sim
