#pragma once
#include "runtime/Component.h"

namespace rt {

class SceneObject;

// Settings for a whole branch of the UI: the alphas of nested groups multiply, and a group
// that is not interactable (or does not block raycasts) switches that off for every
// descendant. Only active and enabled groups count.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The combined settings of the groups on `object` and its ancestors.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
};

} // namespace rt
