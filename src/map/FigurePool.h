#pragma once
#include <utility>
#include <vector>

#include "runtime/Prefab.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// Figures put away, switched off, until a party of their kind sets out again: taking one back
// costs far less than building it anew from its template, and a busy rival turn sends out
// dozens. A put-away figure is drawn, moved and found by nothing.
class FigurePool {
public:
    // A put-away figure built from `figure`, still switched off, or nullptr.
    rt::SceneObject* Take(const rt::Prefab& figure);
    // Switches `object`, built from `figure`, off and keeps it.
    void Put(const rt::Prefab& figure, rt::SceneObject& object);

private:
    // By template: a handful of kinds.
    std::vector<std::pair<const rt::Prefab*, std::vector<rt::Weak<rt::SceneObject>>>> spares_;
};

} // namespace myrmica
