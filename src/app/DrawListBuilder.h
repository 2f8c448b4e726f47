#pragma once
#include <vector>

#include "app/DrawList.h"
#include "runtime/Affine.h"
#include "runtime/Vector.h"
#include "runtime/ui/UILayout.h"

namespace rt {
class Camera;
class Image;
class Label;
class Scene;
class SceneObject;
class Slider;
class Sprite;
class WorldText;
} // namespace rt

namespace myrmica::app {

class PictureMetrics;

// Turns the scene's render and UI components into one frame's DrawList, in window pixels.
//  - World: every active camera by ascending depth (ties in hierarchy order) draws, inside its
//    viewport, the sprites and world texts on the layers it sees, by ascending sorting order
//    and in hierarchy order within one order.
//  - UI: then the canvases, in the order the UI layout gives (canvas sorting order, then the
//    hierarchy), with canvas-group alpha, button tints and image fills applied, and clipped
//    where a RectMask says.
class DrawListBuilder {
public:
    explicit DrawListBuilder(PictureMetrics& metrics) : metrics_(metrics) {}

    void Build(rt::Scene& scene, rt::Vec2 screenSize, DrawList& out);
    // The text a label of the UI layout draws, `scale` window pixels to a canvas pixel.
    static DrawList::Text LabelText(const rt::UILayout::Node& node, const rt::Label& label, float scale);

private:
    struct WorldItem {
        int sortingOrder;
        const rt::Sprite* sprite;
        const rt::WorldText* text;
        rt::Affine world; // the object's local space in the world
    };
    // Maps a sprite's local x/y plane to the screen through one camera.
    struct Projector;

    // Gathers the cameras and drawn world items under `object`, whose parent's space is `outer`.
    void Collect(rt::SceneObject& object, const rt::Affine& outer);
    void DrawCamera(const rt::Camera& camera, rt::Vec2 screenSize, DrawList& out);
    void DrawSprite(const rt::Sprite& sprite, const Projector& projector, DrawList& out);
    void DrawWorldText(const WorldItem& item, const rt::Camera& camera, rt::Vec2 screenSize, const rt::Rect& view, DrawList& out);
    void DrawUi(rt::Scene& scene, rt::Vec2 screenSize, DrawList& out);
    void DrawImage(const rt::UILayout::Node& node, const rt::Image& image, float scale, DrawList& out);
    void DrawSlider(const rt::UILayout::Node& node, const rt::Slider& slider, float scale, DrawList& out);
    void DrawLabel(const rt::UILayout::Node& node, const rt::Label& label, float scale, DrawList& out);

    PictureMetrics& metrics_;
    rt::UILayout layout_;
    std::vector<const rt::Camera*> cameras_;
    std::vector<WorldItem> world_;
    std::vector<WorldItem> visible_;
    std::vector<rt::Vec2> local_;
    std::vector<rt::Vec2> screen_;
    std::vector<rt::Vec2> uvs_;
};

} // namespace myrmica::app
