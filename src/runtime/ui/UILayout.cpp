#include "runtime/ui/UILayout.h"

#include <algorithm>

#include "runtime/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

const std::vector<UILayout::Node>& UILayout::Resolve(Scene& scene, Vec2 canvasSize) {
    nodes_.clear();
    canvases_.clear();
    // The scene keeps the list of canvases, so a pass does not search every object for them.
    for (Canvas* canvas : scene.TrackedObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const SceneObject* p = canvas->gameObject().parent();
        if (p && p->GetComponentInParent<Canvas>()) continue; // nested: drawn with its parent
        canvases_.push_back(canvas);
    }
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const Rect full{0, 0, canvasSize.x, canvasSize.y};
    for (Canvas* canvas : canvases_) {
        SceneObject& root = canvas->gameObject();
        // Groups above the canvas still count.
        Inherited from;
        if (const SceneObject* above = root.parent()) {
            from.alpha = CanvasGroup::EffectiveAlpha(*above);
            from.interactable = CanvasGroup::AllowsInteraction(*above);
            from.blocks = CanvasGroup::AllowsRaycasts(*above);
        }
        Visit(root, *canvas, full, from, 0);
    }
    return nodes_;
}

void UILayout::Visit(SceneObject& object, const Canvas& canvas, const Rect& parentRect, Inherited from, int depth) {
    if (!object.IsAlive() || !object.activeSelf()) return;
    if (auto* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return; // a hidden layer
    Rect rect = parentRect;
    if (depth == 0) {
        // The canvas fills the window's canvas whatever its own RectTransform says.
        if (auto* rt = object.GetComponent<RectTransform>()) rt->rect_ = rect;
    } else if (auto* rt = object.GetComponent<RectTransform>()) {
        rect = rt->Compute(parentRect);
        rt->rect_ = rect;
    }
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->IsActiveAndEnabled()) {
            from.alpha *= g->alpha;
            from.interactable = from.interactable && g->interactable;
            from.blocks = from.blocks && g->blocksRaycasts;
        }
    nodes_.push_back({&object, &canvas, rect, from.alpha, from.interactable, from.blocks, depth, from.clipped, from.clip});
    // The mask clips the children, not the object itself.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        from.clip = from.clipped ? from.clip.Intersect(rect) : rect;
        from.clipped = true;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), canvas, rect, from, depth + 1);
}

} // namespace rt
