/*
 * Walks from an object up through its parents and folds the groups found into one answer, worked
 * out afresh on each call, so a changed group counts at the next query.
 */
#include "runtime/ui/CanvasGroup.h"

#include "runtime/SceneObject.h"

namespace rt {

namespace {

template <class F>
void ForEachGroup(const SceneObject& object, F f) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto& c : o->Components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->IsActiveAndEnabled()) f(*g);
}

} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    // Starts at 1 so that an object under no group keeps full alpha; groups of 0.5 and 0.5 give
    // 0.25.
    float a = 1.f;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

} // namespace rt
