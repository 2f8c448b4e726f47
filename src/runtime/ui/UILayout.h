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
// RectTransforms, and gives every node below a RectMask the rect it is clipped to. Cheap
// enough to run every frame: it visits the canvases' branches only, and the node list is
// reused between passes.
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
        bool clipped = false;           // below a RectMask: drawn and hit only inside `clip`
        Rect clip;                      // canvas space; may be empty (nothing shows)

        // Whether the node may take the pointer at this point.
        bool Reaches(Vec2 p) const { return rect.Contains(p) && (!clipped || clip.Contains(p)); }
    };

    // `canvasSize` is Canvas::SizeFor(window size); every root canvas fills it.
    const std::vector<Node>& Resolve(Scene& scene, Vec2 canvasSize);
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    // What a node takes over from the nodes above it.
    struct Inherited {
        float alpha = 1.f;
        bool interactable = true;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
    };
    void Visit(SceneObject& object, const Canvas& canvas, const Rect& parentRect, Inherited from, int depth);
    std::vector<Node> nodes_;
    std::vector<Canvas*> canvases_;
};

} // namespace rt
