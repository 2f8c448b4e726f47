/*
 * Builds a static picture from flat images and emoji, back to front: siblings created later draw
 * over earlier ones, so the order of creation is the order of painting. Everything hangs under one
 * root that fills the canvas, and positions are fractions of it, so the scene stretches with the
 * canvas while decorations keep their pixel size. The images are no raycast targets, so they take
 * no pointer.
 */
#include "scene/Backdrop.h"

#include "runtime/Scene.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"

namespace myrmica {

namespace {
struct Decoration {
    const char* emoji;
    float x, y, size; // anchor fractions and reference pixels
};
} // namespace

rt::SceneObject& BuildBackdrop(rt::SceneObject& canvas) {
    auto& root = kit::Fill(canvas, "Backdrop");
    root.AddComponent<rt::Image>(palette::kSky, rt::Picture::Box()).raycastTarget = false;

    // Soil from a little below the top, in three darkening layers.
    struct Layer {
        float top;
        rt::Color color;
    };
    // Each band reaches down to the bottom edge and the next one covers its lower part, so the
    // list must stay sorted by `top`: the lightest soil shows only from 0.22 to 0.42.
    for (const Layer& layer : {Layer{0.22f, palette::kEarthLight}, Layer{0.42f, palette::kEarth}, Layer{0.70f, palette::kEarthDeep}}) {
        auto& band = root.scene().CreateObject("Soil", &root);
        auto& rect = band.AddComponent<rt::RectTransform>();
        rect.anchorMin = {0.f, layer.top};
        rect.anchorMax = {1.f, 1.f};
        rect.sizeDelta = {0.f, 0.f};
        band.AddComponent<rt::Image>(layer.color, rt::Picture::Box()).raycastTarget = false;
    }
    auto& grass = root.scene().CreateObject("Grass", &root);
    auto& grassRect = grass.AddComponent<rt::RectTransform>();
    // Both anchors share one height, so the strip's 36 pixels come from sizeDelta alone.
    grassRect.anchorMin = {0.f, 0.2f};
    grassRect.anchorMax = {1.f, 0.2f};
    grassRect.sizeDelta = {0.f, 36.f};
    grass.AddComponent<rt::Image>(palette::kGrass, rt::Picture::Box()).raycastTarget = false;

    // Chambers dug into the soil, clear of the menu's buttons.
    const rt::Color hollow = rt::Color::Rgb(30, 20, 14, 0.85f);
    for (const auto& [x, y, w, h] :
         {std::tuple{0.14f, 0.63f, 300.f, 130.f}, std::tuple{0.32f, 0.70f, 260.f, 110.f}, std::tuple{0.51f, 0.75f, 240.f, 110.f}}) {
        auto& chamber = kit::Box(root, "Chamber", {x, y}, {}, {w, h});
        chamber.AddComponent<rt::Image>(hollow, rt::Picture::Rounded(h * 0.5f)).raycastTarget = false;
    }

    // clang-format off
    static constexpr Decoration kDecorations[] = {
        {"🌿", 0.05f, 0.16f, 110.f}, {"🌱", 0.14f, 0.175f, 70.f}, {"🌾", 0.27f, 0.15f, 120.f}, {"🍄", 0.62f, 0.165f, 80.f},
        {"🌿", 0.74f, 0.16f, 100.f}, {"🌸", 0.88f, 0.165f, 80.f}, {"🌳", 0.94f, 0.17f, 190.f}, {"🐜", 0.11f, 0.665f, 70.f},
        {"🥚", 0.17f, 0.67f, 50.f},  {"🐜", 0.30f, 0.73f, 60.f},  {"🍯", 0.34f, 0.735f, 50.f}, {"🐜", 0.50f, 0.785f, 64.f},
        {"🍂", 0.54f, 0.79f, 56.f},  {"🐜", 0.55f, 0.185f, 48.f}, {"🐜", 0.58f, 0.19f, 40.f},
    };
    // clang-format on
    for (const Decoration& d : kDecorations) {
        // The pivot is at the bottom centre, so a plant or ant stands on its point whatever its
        // size.
        auto& o = kit::Box(root, "Decoration", {d.x, d.y}, {}, {d.size, d.size}, {0.5f, 1.f});
        kit::Emoji(o, d.emoji);
    }
    return root;
}

} // namespace myrmica
