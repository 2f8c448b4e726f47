#include "runtime/ui/UILayout.h"

#include <algorithm>

#include "runtime/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

const std::vector<UILayout::Node>& UILayout::Resolve(Scene& scene, Vec2 canvasSize) {
    nodes_.clear();
    canvases_.clear();
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const SceneObject* p = canvas->gameObject().parent();
        if (p && p->GetComponentInParent<Canvas>()) continue; // nested: drawn with its parent
        canvases_.push_back(canvas);
    }
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const Rect full{0, 0, canvasSize.x, canvasSize.y};
    for (Canvas* canvas : canvases_) {
        SceneObject& root = canvas->gameObject();
        // Groups above the canvas still count.
        const SceneObject* above = root.parent();
        Visit(root, *canvas, full, above ? CanvasGroup::EffectiveAlpha(*above) : 1.f, above ? CanvasGroup::AllowsInteraction(*above) : true,
              above ? CanvasGroup::AllowsRaycasts(*above) : true, 0);
    }
    return nodes_;
}

void UILayout::Visit(SceneObject& object, const Canvas& canvas, const Rect& parentRect, float alpha, bool interactable, bool blocks,
                     int depth) {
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
            alpha *= g->alpha;
            interactable = interactable && g->interactable;
            blocks = blocks && g->blocksRaycasts;
        }
    nodes_.push_back({&object, &canvas, rect, alpha, interactable, blocks, depth});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), canvas, rect, alpha, interactable, blocks, depth + 1);
}

} // namespace rt
