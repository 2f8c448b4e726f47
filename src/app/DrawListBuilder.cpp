/*
 * Walks the scene once for cameras, sprites and world texts, then turns them into drawing commands
 * camera by camera, and puts the UI on top from the resolved layout. The world part projects each
 * shape from its object's local space into window pixels. The UI part multiplies canvas units by
 * one scale instead. The point and item vectors are scratch members, refilled for each shape or
 * camera, so a drawing method must be done with them before the next one runs. Scene pointers
 * gathered during a build are used only within that build.
 */
#include "app/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <typeinfo>

#include "app/FillClipper.h"
#include "app/PictureMetrics.h"
#include "app/ShapeOutline.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Slider.h"

namespace myrmica::app {

namespace {

rt::Color Multiply(rt::Color a, rt::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
rt::Color Faded(rt::Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

// Compares bounding boxes only, so a shape whose box touches the view counts as overlapping even
// if the shape itself misses it. `pts` must not be empty; in DrawSprite, ProjectAll has already
// refused an empty outline.
bool Overlaps(const std::vector<rt::Vec2>& pts, const rt::Rect& view) {
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (rt::Vec2 p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return x1 >= view.x && x0 <= view.xMax() && y1 >= view.y && y0 <= view.yMax();
}

// The largest box of the given aspect (width / height) centred inside `size`.
rt::Vec2 Fit(rt::Vec2 size, float aspect) {
    // Without a usable aspect or height the whole box is used, which also avoids dividing by zero.
    // A 200 x 100 box with aspect 1 gives 100 x 100; with aspect 4 it gives 200 x 50.
    if (aspect <= 0.f || size.y <= 0.f) return size;
    if (size.x / size.y > aspect) return {size.y * aspect, size.y};
    return {size.x, size.x / aspect};
}

rt::Label::HorizontalAlignment ToLabel(rt::WorldText::Alignment a) {
    switch (a) {
    case rt::WorldText::Alignment::Left: return rt::Label::HorizontalAlignment::Left;
    case rt::WorldText::Alignment::Right: return rt::Label::HorizontalAlignment::Right;
    case rt::WorldText::Alignment::Center: break;
    }
    return rt::Label::HorizontalAlignment::Center;
}

bool IsTextured(rt::Picture::Kind kind) { return kind == rt::Picture::Kind::Emoji || kind == rt::Picture::Kind::Image; }

} // namespace

// A sprite's local x/y plane (y up) through one camera onto the screen.
struct DrawListBuilder::Projector {
    const rt::Camera& camera;
    rt::Vec2 screen;
    rt::Vec3 origin, axisX, axisY;
    float pixelsPerUnit = 1.f;
    bool visible = true;

    // Visibility is judged by the depth of the object's origin alone. The pixel scale takes the
    // longer of the two axes, so under uneven scaling line widths follow the larger one.
    Projector(const rt::Camera& cam, rt::Vec2 screenSize, const rt::Affine& world) : camera(cam), screen(screenSize) {
        origin = world.origin;
        axisX = world.Axis(0);
        axisY = world.Axis(1);
        const rt::Vec3 s = camera.WorldToScreen(origin, screen);
        visible = s.z >= camera.nearClip && s.z <= camera.farClip;
        pixelsPerUnit = visible ? camera.PixelsPerUnit(s.z, screen) * std::max(axisX.Length(), axisY.Length()) : 0.f;
    }
    // False when the point lies behind the near plane.
    bool Project(rt::Vec2 local, rt::Vec2& out) const {
        const rt::Vec3 s = camera.WorldToScreen(origin + axisX * local.x + axisY * local.y, screen);
        out = {s.x, s.y};
        return s.z >= camera.nearClip;
    }
    // One point behind the near plane fails the whole shape: it is dropped, not cut at the plane.
    // An empty outline fails too, which is how a picture without points ends up drawing nothing.
    bool ProjectAll(const std::vector<rt::Vec2>& local, std::vector<rt::Vec2>& out) const {
        out.resize(local.size());
        for (std::size_t i = 0; i < local.size(); ++i)
            if (!Project(local[i], out[i])) return false;
        return !out.empty();
    }
};

void DrawListBuilder::Build(rt::Scene& scene, rt::Vec2 screenSize, DrawList& out) {
    out.Clear();
    cameras_.clear();
    world_.clear();
    for (rt::SceneObject* root : scene.Roots()) Collect(*root, rt::Affine{});
    // The sort is stable, so cameras of equal depth keep the order in which Collect met them.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const rt::Camera* a, const rt::Camera* b) { return a->depth < b->depth; });
    for (const rt::Camera* camera : cameras_) DrawCamera(*camera, screenSize, out);
    // The last camera left its viewport as the clip; an empty rect lifts it, so that the UI can
    // use the whole window.
    out.Clip({});
    DrawUi(scene, screenSize, out);
}

void DrawListBuilder::Collect(rt::SceneObject& object, const rt::Affine& outer) {
    // Returning here leaves out the whole subtree, so children of an inactive object are not
    // visited, whatever their own state.
    if (!object.activeSelf() || !object.IsAlive()) return;
    // Most objects draw nothing themselves, and many have no children: their place in the
    // world is worked out only when something needs it.
    std::optional<rt::Affine> placed;
    const auto world = [&]() -> const rt::Affine& {
        if (!placed) placed = outer * rt::Affine::Of(object.transform);
        return *placed;
    };
    // An object's own components are recorded before its children's. This gives the hierarchy
    // order that the stable sorts later keep among equals.
    for (const auto& component : object.Components()) {
        if (!component->IsAlive()) continue;
        // The three kinds drawn are final: the exact type tells them apart, far faster than
        // casting each component three times.
        const std::type_info& type = typeid(*component);
        if (type == typeid(rt::Sprite)) {
            const auto* sprite = static_cast<const rt::Sprite*>(component.get());
            if (sprite->IsDrawn()) world_.push_back({sprite->sortingOrder, sprite, nullptr, world()});
        } else if (type == typeid(rt::WorldText)) {
            const auto* text = static_cast<const rt::WorldText*>(component.get());
            if (text->IsDrawn()) world_.push_back({text->sortingOrder, nullptr, text, world()});
        } else if (type == typeid(rt::Camera)) {
            const auto* camera = static_cast<const rt::Camera*>(component.get());
            if (camera->IsActiveAndEnabled()) cameras_.push_back(camera);
        }
    }
    // The reference handed down points into this call's `placed`, which outlives the recursion.
    // Asking for it here places each object that has children, even when it draws nothing itself.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), world());
}

void DrawListBuilder::DrawCamera(const rt::Camera& camera, rt::Vec2 screenSize, DrawList& out) {
    const rt::Rect view = camera.PixelRect(screenSize);
    if (view.width <= 0.f || view.height <= 0.f) return;
    out.Clip(view);
    // The alpha is forced to 1 so that nothing painted earlier in this viewport shows through. The
    // soft edge is off because the rectangle has to cover the viewport right up to its border.
    if (camera.clearBackground) {
        out.Fill({{view.x, view.y}, {view.xMax(), view.y}, {view.xMax(), view.yMax()}, {view.x, view.yMax()}}, view.center(),
                 camera.backgroundColor.WithAlpha(1.f), false);
    }
    // world_ is shared by the cameras and stays as collected; each camera filters its own copy by
    // layer and sorts that.
    visible_.clear();
    for (const WorldItem& item : world_) {
        const rt::SceneObject& o = item.sprite ? item.sprite->gameObject() : item.text->gameObject();
        if (camera.SeesLayer(o.layer())) visible_.push_back(item);
    }
    std::stable_sort(visible_.begin(), visible_.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.sortingOrder < b.sortingOrder; });
    for (const WorldItem& item : visible_) {
        if (item.sprite) {
            const Projector projector(camera, screenSize, item.world);
            if (projector.visible) DrawSprite(*item.sprite, projector, out);
        } else {
            DrawWorldText(item, camera, screenSize, view, out);
        }
    }
}

// Builds the outline in local units with y up, projects it, and only then decides how to draw it.
// Expects a visible projector, as DrawCamera ensures: otherwise the pixel scale is 0 and the
// centre may lie outside the camera's depth range.
void DrawListBuilder::DrawSprite(const rt::Sprite& sprite, const Projector& projector, DrawList& out) {
    const rt::Picture& picture = sprite.picture;
    const rt::Rect view = projector.camera.PixelRect(projector.screen);
    const float ppu = projector.pixelsPerUnit;
    local_.clear();
    if (ShapeOutline::IsBoxShape(picture.kind)) {
        ShapeOutline::Of(picture, sprite.size, ppu, true, local_);
    } else if (picture.kind == rt::Picture::Kind::Polygon || picture.kind == rt::Picture::Kind::Polyline) {
        // These points are already in local units, so the sprite's size plays no part. The flip
        // mirrors the points themselves, whereas a textured picture is flipped through its uvs.
        local_ = picture.points;
        if (sprite.flipX)
            for (rt::Vec2& p : local_) p.x = -p.x;
    } else if (IsTextured(picture.kind)) {
        const rt::Vec2 box = Fit(sprite.size, metrics_.Aspect(picture));
        const float hw = box.x * 0.5f, hh = box.y * 0.5f;
        // The corners run top left, top right, bottom right, bottom left. The uvs set further down
        // follow the same order and must change with it.
        local_ = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    }
    // The order matters: Overlaps reads the first point, and ProjectAll returns false when there
    // is none.
    if (!projector.ProjectAll(local_, screen_) || !Overlaps(screen_, view)) return;

    if (picture.kind == rt::Picture::Kind::Polyline) {
        out.Stroke(screen_, picture.lineWidth * ppu, false, sprite.color);
        return;
    }
    rt::Vec2 center;
    // The result can be ignored, since the projector found the origin to be within the depth range
    // before this sprite was drawn.
    projector.Project({0, 0}, center);
    if (IsTextured(picture.kind)) {
        // With flipX, u runs from 1 to 0 across unchanged corners, which mirrors the picture in
        // place.
        const float u0 = sprite.flipX ? 1.f : 0.f, u1 = 1.f - u0;
        uvs_ = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        out.Texture({picture.kind, picture.name}, screen_, uvs_, center, {0.5f, 0.5f}, sprite.color);
        return;
    }
    // A polygon may be concave, where a fan around the centre would spill outside the shape; the
    // other kinds are filled as fans.
    if (picture.kind == rt::Picture::Kind::Polygon) out.FillPolygon(screen_, sprite.color);
    else out.Fill(screen_, center, sprite.color);
    if (sprite.outlineWidth > 0.f) out.Stroke(screen_, sprite.outlineWidth * ppu, true, sprite.outlineColor);
}

// Only the position and the length of the y axis are taken from the object's world transform. The
// text therefore stays upright on the screen however the object is turned.
void DrawListBuilder::DrawWorldText(const WorldItem& item, const rt::Camera& camera, rt::Vec2 screenSize, const rt::Rect& view,
                                    DrawList& out) {
    const rt::WorldText& text = *item.text;
    const rt::Vec3 s = camera.WorldToScreen(item.world.origin, screenSize);
    if (s.z < camera.nearClip || s.z > camera.farClip) return;
    const float ppu = camera.PixelsPerUnit(s.z, screenSize) * item.world.Axis(1).Length();
    const float pixels = text.fontSize * ppu;
    if (pixels < 3.f) return;
    // Generous bounds: a caption centred just outside the view can still reach into it.
    const float margin = pixels * 40.f;
    // The text's width is not known here, so only its anchor is tested, with room to spare. Text
    // 20 pixels high is kept up to 800 pixels beyond the sides and 80 above or below.
    if (s.x < view.x - margin || s.x > view.xMax() + margin || s.y < view.y - pixels * 4.f || s.y > view.yMax() + pixels * 4.f) return;
    DrawList::Text t;
    t.text = text.text;
    t.color = text.color;
    t.fontSize = text.fontSize;
    t.minFontSize = text.fontSize;
    t.scale = ppu;
    t.bold = text.bold;
    // A rect without size makes the painter anchor a single line at this point, on the side given
    // by the alignment.
    t.rect = {s.x, s.y, 0.f, 0.f};
    t.horizontal = ToLabel(text.alignment);
    t.vertical = rt::Label::VerticalAlignment::Middle;
    t.outline = text.outlineColor;
    out.AddText(std::move(t));
}

// The layout is resolved in canvas units, and each rect is multiplied by the same scale on its way
// into the list. A canvas x of 100 at scale 1.5 lands on pixel 150.
void DrawListBuilder::DrawUi(rt::Scene& scene, rt::Vec2 screenSize, DrawList& out) {
    const float scale = rt::Canvas::ScaleFor(screenSize);
    // The clip in force, in window pixels; none at first (the cameras' clip was lifted).
    std::optional<rt::Rect> clip;
    for (const rt::UILayout::Node& node : layout_.Resolve(scene, rt::Canvas::SizeFor(screenSize))) {
        if (node.alpha <= 0.f || !node.object) continue;
        // Masked away entirely (a box without area is left to the painter's clip).
        if (node.clipped && (node.clip.IsEmpty() || (!node.rect.IsEmpty() && node.rect.Intersect(node.clip).IsEmpty()))) continue;
        std::optional<rt::Rect> wanted;
        if (node.clipped) wanted = rt::Rect{node.clip.x * scale, node.clip.y * scale, node.clip.width * scale, node.clip.height * scale};
        // A command is added only when the clip differs from the last one sent, so neighbouring
        // nodes under the same mask share one. Skipped nodes never get this far and leave the
        // record in `clip` correct.
        if (wanted != clip) {
            out.Clip(wanted.value_or(rt::Rect{}));
            clip = wanted;
        }
        for (const auto& component : node.object->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* image = dynamic_cast<const rt::Image*>(component.get())) DrawImage(node, *image, scale, out);
            else if (auto* slider = dynamic_cast<const rt::Slider*>(component.get())) DrawSlider(node, *slider, scale, out);
            else if (auto* label = dynamic_cast<const rt::Label*>(component.get())) DrawLabel(node, *label, scale, out);
        }
    }
    if (clip) out.Clip({});
}

// Works in window pixels throughout: the outline goes into screen_, is cut down to the filled
// part, and is then painted as a texture or a plain fill. A tint comes only from a button on the
// same object.
void DrawListBuilder::DrawImage(const rt::UILayout::Node& node, const rt::Image& image, float scale, DrawList& out) {
    const rt::Picture& picture = image.picture;
    if (picture.kind == rt::Picture::Kind::None) return;
    const rt::Rect rect{node.rect.x * scale, node.rect.y * scale, node.rect.width * scale, node.rect.height * scale};
    rt::Color color = image.color;
    if (const auto* button = node.object->GetComponent<rt::Button>()) color = Multiply(color, button->CurrentTint());
    color = Faded(color, node.alpha);
    const rt::Vec2 mid = rect.center();

    if (picture.kind == rt::Picture::Kind::Polygon || picture.kind == rt::Picture::Kind::Polyline) {
        screen_.clear();
        // The points are offsets from the node's centre in canvas units, with y pointing down as
        // on the screen. Polygons and polylines return below, so the fill amount and the outline
        // settings do not reach them.
        for (rt::Vec2 p : picture.points) screen_.push_back(mid + p * scale);
        if (picture.kind == rt::Picture::Kind::Polyline) out.Stroke(screen_, picture.lineWidth * scale, false, color);
        else out.FillPolygon(screen_, color);
        return;
    }
    rt::Rect box = rect;
    if (IsTextured(picture.kind)) {
        // With the aspect preserved, the box shrinks to the picture. The fill amount and the uvs
        // are then measured over the picture, not over the node's full rect.
        const rt::Vec2 size = image.preserveAspect ? Fit(rect.size(), metrics_.Aspect(picture)) : rect.size();
        box = {mid.x - size.x * 0.5f, mid.y - size.y * 0.5f, size.x, size.y};
        screen_ = {{box.x, box.y}, {box.xMax(), box.y}, {box.xMax(), box.yMax()}, {box.x, box.yMax()}};
    } else {
        // The rect is already in pixels and is outlined at one pixel per unit, so the corner
        // radius has to be scaled as well: 8 at scale 1.5 becomes 12. The copy keeps the
        // component's own picture unchanged.
        rt::Picture scaled = picture;
        scaled.cornerRadius *= scale;
        ShapeOutline::Of(scaled, rect.size(), 1.f, false, local_);
        screen_.clear();
        for (rt::Vec2 p : local_) screen_.push_back(mid + p);
    }
    // FillClipper rewrites screen_, so the full shape is kept for the outline. The border stays
    // whole while the fill shrinks, and is drawn even when nothing is left to fill.
    const std::vector<rt::Vec2> whole = screen_;
    rt::Vec2 center;
    if (FillClipper::Apply(image.fillMethod, image.fillAmount, box, screen_, center) && screen_.size() >= 3) {
        if (IsTextured(picture.kind)) {
            auto uv = [&box](rt::Vec2 p) {
                // The uv is the point's place within the box: x 150 in a box from 100 to 300 gives
                // u 0.25. A partly filled picture is thus cut off, not squeezed. A box without
                // width or height gets 0 instead of a division by zero.
                return rt::Vec2{box.width > 0 ? (p.x - box.x) / box.width : 0.f, box.height > 0 ? (p.y - box.y) / box.height : 0.f};
            };
            uvs_.clear();
            for (rt::Vec2 p : screen_) uvs_.push_back(uv(p));
            const rt::Vec2 centerUv = uv(center);
            // The turn must come after the uvs, which are read from the upright box. As y points
            // down, a positive angle turns clockwise: 90 degrees takes the offset (10, 0) to (0,
            // 10).
            if (image.rotation != 0.f) {
                const float a = image.rotation * std::numbers::pi_v<float> / 180.f;
                const float c = std::cos(a), s = std::sin(a);
                auto turn = [&](rt::Vec2 p) {
                    const rt::Vec2 d = p - mid;
                    return rt::Vec2{mid.x + d.x * c - d.y * s, mid.y + d.x * s + d.y * c};
                };
                for (rt::Vec2& p : screen_) p = turn(p);
                center = turn(center);
            }
            out.Texture({picture.kind, picture.name}, screen_, uvs_, center, centerUv, color);
        } else {
            out.Fill(screen_, center, color);
        }
    }
    if (image.outlineColor && image.outlineWidth > 0.f)
        out.Stroke(whole, image.outlineWidth * scale, true, Faded(*image.outlineColor, node.alpha));
}

void DrawListBuilder::DrawSlider(const rt::UILayout::Node& node, const rt::Slider& slider, float scale, DrawList& out) {
    const rt::Rect r{node.rect.x * scale, node.rect.y * scale, node.rect.width * scale, node.rect.height * scale};
    if (r.width <= 0.f || r.height <= 0.f) return;
    const float alpha = node.alpha * (slider.IsInteractable() ? 1.f : 0.5f);
    const bool horizontal =
        slider.direction == rt::Slider::Direction::LeftToRight || slider.direction == rt::Slider::Direction::RightToLeft;
    const float thickness = horizontal ? r.height : r.width;
    // The bar is a rounded track; the filled part grows from the slider's start side, with a
    // handle to just past it.
    const rt::Vec2 handle = slider.HandleAt(r);
    const float length = horizontal ? r.width : r.height;
    const float start = horizontal ? r.x : r.y;
    const float along = horizontal ? handle.x : handle.y;
    // BottomToTop counts as starting from the end because y grows downwards.
    const bool fromEnd = slider.direction == rt::Slider::Direction::RightToLeft || slider.direction == rt::Slider::Direction::BottomToTop;
    // With a track from x 100 to 300, 20 thick, and the handle at 150, LeftToRight fills 50 + 10 =
    // 60 pixels. RightToLeft fills 150 + 10 = 160, and its fill starts at 300 - 160 = 140. Without
    // a handle, the length is simply the value's share of the track.
    const float filled =
        slider.showHandle ? (fromEnd ? start + length - along : along - start) + thickness * 0.5f : length * slider.NormalizedValue();
    rt::Rect fill = r;
    (horizontal ? fill.width : fill.height) = filled;
    if (fromEnd) (horizontal ? fill.x : fill.y) = start + length - filled;
    auto rounded = [&](const rt::Rect& box, rt::Color color) {
        // At value 0 without a handle the filled part has no length, and only the track is drawn.
        if (box.width <= 0.f || box.height <= 0.f) return;
        local_.clear();
        ShapeOutline::RoundedRect(box.size(), thickness * 0.5f, 1.f, local_);
        screen_.clear();
        for (rt::Vec2 p : local_) screen_.push_back(box.center() + p);
        out.Fill(screen_, box.center(), Faded(color, alpha));
    };
    rounded(r, slider.backgroundColor);
    rounded(fill, slider.fillColor);
    if (slider.showHandle) {
        // The handle is wider than the bar: a 20 pixel bar gets a radius of 13.2, so the handle
        // stands out 3.2 pixels on either side.
        const float radius = thickness * 0.66f;
        local_.clear();
        ShapeOutline::Ellipse({radius * 2.f, radius * 2.f}, 1.f, local_);
        screen_.clear();
        for (rt::Vec2 p : local_) screen_.push_back(handle + p * 1.08f);
        out.Fill(screen_, handle, Faded({0, 0, 0, 0.25f}, alpha)); // a soft rim keeps the handle visible on light bars
        screen_.clear();
        for (rt::Vec2 p : local_) screen_.push_back(handle + p);
        out.Fill(screen_, handle, Faded(slider.handleColor, alpha));
    }
}

void DrawListBuilder::DrawLabel(const rt::UILayout::Node& node, const rt::Label& label, float scale, DrawList& out) {
    out.AddText(LabelText(node, label, scale));
}

// Uses nothing of the builder's state, so a label's text can be had without building a frame. Font
// sizes stay in canvas units with the scale beside them, while the rect is already in pixels.
DrawList::Text DrawListBuilder::LabelText(const rt::UILayout::Node& node, const rt::Label& label, float scale) {
    DrawList::Text t;
    t.text = label.text;
    t.rich = label.richText;
    t.color = Faded(label.color, node.alpha);
    // The caption of a disabled button fades with it.
    const rt::SceneObject* parent = node.object->parent();
    // A button on the label's own object comes first, then one on its direct parent; buttons
    // further up are not looked for.
    const rt::Button* button = node.object->GetComponent<rt::Button>();
    if (!button && parent) button = parent->GetComponent<rt::Button>();
    // This multiplies the alpha already faded by the canvas groups: 0.8 becomes 0.44.
    if (button && !button->IsInteractable()) t.color.a *= 0.55f;
    t.fontSize = label.fontSize;
    // Keeps the lower limit from exceeding the size itself: a minimum of 18 on a 14 unit label
    // becomes 14.
    t.minFontSize = std::min(label.minFontSize, label.fontSize);
    t.scale = scale;
    t.bold = label.bold;
    t.wordWrap = label.wordWrap;
    t.autoShrink = label.autoShrink;
    // Captions of a row of buttons read as one set: those of one role and size (the same
    // name and font size, under buttons of one parent) are drawn at one size.
    if (button && label.autoShrink && parent && parent->parent() && button == parent->GetComponent<rt::Button>()) {
        // The address of the buttons' common parent serves only as an identity. Name and font size
        // are mixed in one after the other, the size in sixteenths of a unit, so 36 counts as 576.
        std::uint64_t group = reinterpret_cast<std::uintptr_t>(parent->parent());
        for (const std::uint64_t part : {static_cast<std::uint64_t>(std::hash<std::string>{}(node.object->name())),
                                         static_cast<std::uint64_t>(std::lround(label.fontSize * 16.f))})
            group = group * 0x100000001b3ull ^ part;
        // The lowest bit is set because 0 means that the text belongs to no group.
        t.sizeGroup = group | 1u;
    }
    t.rect = {node.rect.x * scale, node.rect.y * scale, node.rect.width * scale, node.rect.height * scale};
    t.horizontal = label.horizontalAlignment;
    t.vertical = label.verticalAlignment;
    return t;
}

} // namespace myrmica::app
