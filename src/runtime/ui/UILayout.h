#pragma once
#include <vector>

#include "runtime/Vector.h"
#include "runtime/ui/Rect.h"

namespace rt {

class Canvas;
class Scene;
class SceneObject;

// Lays out every active UI element of a scene and lists them in drawing order: root canvases
// by sortingOrder (ties in hierarchy order), inside a canvas depth first in hierarchy order
// (a parent before its children, earlier siblings first), so later nodes draw over earlier
// ones and hit tests walk the list backwards. Each pass also stores the rects in the
// RectTransforms. Cheap enough to run every frame; the node list is reused between passes.
class UILayout {
public:
    struct Node {
        SceneObject* object = nullptr;
        const Canvas* canvas = nullptr; // the root canvas it belongs to
        Rect rect;                      // canvas space
        float alpha = 1.f;              // combined CanvasGroup alpha
        bool interactable = true;       // no CanvasGroup forbids interaction
        bool blocksRaycasts = true;     // no CanvasGroup lets the pointer through
        int depth = 0;                  // 0 for the canvas object itself
    };

    // `canvasSize` is Canvas::SizeFor(window size); every root canvas fills it.
    const std::vector<Node>& Resolve(Scene& scene, Vec2 canvasSize);
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    void Visit(SceneObject& object, const Canvas& canvas, const Rect& parentRect, float alpha, bool interactable, bool blocks, int depth);
    std::vector<Node> nodes_;
    std::vector<Canvas*> canvases_;
};

} // namespace rt
