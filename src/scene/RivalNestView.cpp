#include "scene/RivalNestView.h"

#include <algorithm>
#include <array>
#include <optional>

#include "nest/Ant.h"
#include "rivals/AIBuildGrid.h"
#include "runtime/Scene.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Sprite.h"
#include "scene/NestCells.h"
#include "ui/GUILink.h"
#include "ui/ViewFraming.h"

namespace myrmica {

namespace {

using namespace nestcells;

// Far from the player's nest, so that neither camera ever sees the other nest.
constexpr float kRivalPlaneY = 6000.f;
// The least the view shows, about seven rooms across and four down, so that a young nest's
// rooms and ants read well on a phone.
const rt::Vec2 kExtent{140.f, 68.f};
constexpr float kSkyShown = 18.f;

const rt::Color kSnow = rt::Color::Rgb(244, 248, 252);

void BuildSnow(rt::SceneObject& ground, GUILink& link) {
    // Lying snow: a white blanket over the grass with drifts against the plants.
    auto& lying = ground.scene().CreateObject("snowAINest", &ground);
    Piece(lying, "Blanket", {kMiddleX, kSurfaceZ + 1.2f}, rt::Picture::Box(), {900.f, 3.f}, kSnow, kDecorOrder + 4);
    for (const float x : {130.f, 196.f, 250.f, 300.f, 362.f, 404.f})
        Piece(lying, "Drift", {x, kSurfaceZ + 2.4f}, rt::Picture::Circle(), {14.f, 3.4f}, kSnow, kDecorOrder + 4);
    lying.SetActive(false);
    link.snowAINest = &lying;

    // Falling snow: flakes across the sky and over the nest, always in the same places.
    auto& falling = ground.scene().CreateObject("snowAIEffect", &ground);
    // clang-format off
    static constexpr std::array<std::array<float, 3>, 18> kFlakes{{
        {126.f, 70.f, 4.f}, {150.f, 52.f, 3.f}, {178.f, 64.f, 5.f}, {204.f, 48.f, 3.f}, {232.f, 72.f, 4.f}, {258.f, 56.f, 3.f},
        {286.f, 66.f, 5.f}, {312.f, 50.f, 3.f}, {340.f, 70.f, 4.f}, {366.f, 54.f, 3.f}, {392.f, 68.f, 5.f}, {140.f, 24.f, 2.f},
        {218.f, 8.f, 2.f},  {300.f, 18.f, 2.f}, {380.f, 2.f, 2.f},  {170.f, -20.f, 2.f}, {250.f, -28.f, 2.f}, {350.f, -14.f, 2.f},
    }};
    // clang-format on
    for (const auto& f : kFlakes) {
        auto& flake = Piece(falling, "Flake", {f[0], f[1]}, rt::Picture::FromEmoji("❄️"), {f[2], f[2]}, rt::Color{1.f, 1.f, 1.f, 0.f},
                            kFigureOrder + 4);
        flake.gameObject().transform.localPosition.z = -0.2f;
    }
    link.snowAIEffect = &falling;
}

// The placed rooms with a room's width around them; the surface when they reach near it.
std::optional<rt::Rect> RoomsArea(const AIBuildGrid& grid) {
    if (grid.MBs.empty()) return std::nullopt;
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const AIBuildCell& placed : grid.MBs) {
        const rt::SceneObject* cell = placed.cell.get();
        if (!cell) continue;
        const rt::Vec3 at = cell->WorldPosition();
        left = std::min(left, at.x - kCellWidth * 1.5f);
        right = std::max(right, at.x + kCellWidth * 1.5f);
        bottom = std::min(bottom, at.z - kCellHeight);
        top = std::max(top, at.z + kCellHeight);
    }
    if (left > right) return std::nullopt;
    if (top > kSurfaceZ - 2.f * kCellHeight) top = kSurfaceZ + kSkyShown;
    return rt::Rect{left, bottom, right - left, top - bottom};
}

rt::Camera& BuildCamera(rt::Scene& scene, const AIBuildGrid& grid, float rightReserve) {
    auto& eye = scene.CreateObject("AINestCamera");
    eye.transform.localPosition = {kMiddleX, kRivalPlaneY + kCameraHeight, kSurfaceZ};
    eye.transform.localEulerAngles = {90.f, 0.f, 0.f};
    auto& camera = eye.AddComponent<rt::Camera>();
    camera.backgroundColor = kDeepSoil;
    camera.farClip = 200.f;
    camera.depth = 2.f;
    auto& framing = eye.AddComponent<ViewFraming>();
    framing.cam = &camera;
    framing.extent = kExtent;
    framing.rightReserve = rightReserve;
    framing.focus = [&grid] { return RoomsArea(grid); };
    eye.SetActive(false);
    return camera;
}

} // namespace

RivalNestView BuildRivalNestView(rt::Scene& scene, GUILink& link, float rightReserve) {
    rt::SceneObject& ground = BuildEarth(scene, "AINestBackdrop", kRivalPlaneY);
    BuildSnow(ground, link);

    auto& object = scene.CreateObject("AIBuildGrid");
    object.transform.localPosition = {0.f, kRivalPlaneY, 0.f};
    object.transform.localEulerAngles = {90.f, 0.f, 0.f};
    auto& grid = object.AddComponent<AIBuildGrid>();
    grid.guiLink.Set(&link);
    if (Ant* ants = scene.FindObjectOfType<Ant>(true)) grid.antController.Set(ants);
    BuildCells(object, grid.invisibleCol);
    return {grid, BuildCamera(scene, grid, rightReserve)};
}

} // namespace myrmica
