#pragma once
#include <utility>
#include <vector>

#include "runtime/Prefab.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// Figures put away until a party of their kind sets out again: taking one back costs far less
// than building it anew from its template, and a busy rival turn sends out dozens. A figure
// put away stays switched on until SwitchOff, which the map calls every frame before anything
// is drawn: a party going home and another setting out in the same turn pass their figures on
// without switching them off and on. Switched off, a figure is drawn, moved and found by
// nothing.
class FigurePool {
public:
    // A put-away figure built from `figure`, or nullptr; switch it on again.
    rt::SceneObject* Take(const rt::Prefab& figure);
    // Keeps `object`, built from `figure`.
    void Put(const rt::Prefab& figure, rt::SceneObject& object);
    // Switches off the figures put away since the last call and not taken again.
    void SwitchOff();

private:
    struct Kind {
        const rt::Prefab* figure;
        std::vector<rt::Weak<rt::SceneObject>> on, off;
    };
    // A handful of kinds.
    std::vector<Kind> kinds_;
    bool anyOn_ = false;
};

} // namespace myrmica
