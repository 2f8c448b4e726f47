#include "scene/NestCells.h"

#include <array>

#include "nest/NavPointManager.h"
#include "nest/NestHelper.h"
#include "nest/RoomBadge.h"
#include "runtime/Scene.h"
#include "runtime/physics/TriggerArea.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"
#include "scene/Palette.h"
#include "ui/CameraControl.h"
#include "ui/LocalizedText.h"

namespace myrmica::nestcells {

float ColumnX(int column) { return kMiddleX + (static_cast<float>(column) - 6.5f) * kCellWidth; }
float RowZ(int row) { return kTopRowZ - static_cast<float>(row) * kCellHeight; }

rt::Sprite& Piece(rt::SceneObject& parent, std::string name, rt::Vec2 at, rt::Picture picture, rt::Vec2 size, rt::Color color, int order) {
    auto& o = parent.scene().CreateObject(std::move(name), &parent);
    o.transform.localPosition = {at.x, at.y, 0.f};
    auto& sprite = o.AddComponent<rt::Sprite>(std::move(picture), size);
    sprite.color = color;
    sprite.sortingOrder = order;
    return sprite;
}

std::vector<rt::Vec2> Frame(float inset) {
    const float x = kHalfW - inset, y = kHalfH - inset;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}, {-x, -y}};
}

rt::SceneObject& BuildEarth(rt::Scene& scene, std::string name, float planeY) {
    auto& ground = scene.CreateObject(std::move(name));
    ground.transform.localEulerAngles = {90.f, 0.f, 0.f};
    ground.transform.localPosition = {0.f, planeY - 1.f, 0.f};
    const float width = 900.f;
    Piece(ground, "Sky", {kMiddleX, kSurfaceZ + 150.f}, rt::Picture::Box(), {width, 300.f}, palette::kSky, kBackdropOrder);
    struct Layer {
        float top, bottom;
        rt::Color color;
    };
    for (const Layer& l : {Layer{kSurfaceZ, 20.f, kTopsoil}, Layer{20.f, -18.f, kSubsoil}, Layer{-18.f, -260.f, kDeepSoil}}) {
        Piece(ground, "Soil", {kMiddleX, (l.top + l.bottom) * 0.5f}, rt::Picture::Box(), {width, l.top - l.bottom}, l.color,
              kBackdropOrder);
    }
    Piece(ground, "Grass", {kMiddleX, kSurfaceZ + 0.8f}, rt::Picture::Box(), {width, 2.4f}, palette::kGrass, kBackdropOrder + 1);
    Piece(ground, "Turf", {kMiddleX, kSurfaceZ - 0.6f}, rt::Picture::Box(), {width, 1.2f}, palette::kGrassDark, kBackdropOrder + 1);
    // The nest's way in, where the surface workers bring their loads.
    Piece(ground, "NestEntrance", {kMiddleX, kSurfaceZ + 0.4f}, rt::Picture::Circle(), {11.f, 3.6f}, kTopsoil, kDecorOrder + 1);
    Piece(ground, "EntranceHole", {kMiddleX, kSurfaceZ + 0.2f}, rt::Picture::Circle(), {3.6f, 1.6f}, kDeepSoil.WithAlpha(0.95f),
          kDecorOrder + 2);

    // Flecks of lighter soil and a few stones, always the same, so the earth has some grain.
    // clang-format off
    static constexpr std::array<std::array<float, 4>, 14> kFlecks{{
        {118.f, 30.f, 7.f, 2.f},  {170.f, -50.f, 9.f, 3.f}, {228.f, 4.f, 5.f, 1.6f}, {300.f, -62.f, 8.f, 2.5f},
        {352.f, 12.f, 6.f, 2.f},  {404.f, -20.f, 10.f, 3.f}, {150.f, -6.f, 4.f, 1.4f}, {262.f, -55.f, 5.f, 1.8f},
        {330.f, 38.f, 6.f, 1.6f}, {390.f, 40.f, 4.f, 1.2f},  {120.f, -34.f, 5.f, 2.f},  {210.f, 26.f, 6.f, 1.5f},
        {286.f, 22.f, 4.f, 1.3f}, {240.f, -70.f, 12.f, 3.f},
    }};
    // clang-format on
    for (const auto& f : kFlecks) Piece(ground, "Fleck", {f[0], f[1]}, rt::Picture::Circle(), {f[2], f[3]}, kSoilFleck, kDecorOrder);

    struct Decoration {
        const char* emoji;
        float x, size;
    };
    // clang-format off
    static constexpr Decoration kSurface[] = {
        {"🌳", 112.f, 30.f}, {"🌿", 142.f, 9.f},  {"🌱", 176.f, 6.f},  {"🌾", 204.f, 12.f}, {"🍄", 238.f, 6.f},
        {"🌿", 282.f, 8.f},  {"🌸", 318.f, 7.f},  {"🌾", 346.f, 11.f}, {"🌿", 378.f, 9.f},  {"🌳", 410.f, 26.f},
    };
    // clang-format on
    for (const Decoration& d : kSurface)
        Piece(ground, "Plant", {d.x, kSurfaceZ + d.size * 0.45f}, rt::Picture::FromEmoji(d.emoji), {d.size, d.size}, rt::Color{},
              kDecorOrder);
    static constexpr Decoration kBuried[] = {{"🪨", 124.f, 5.f}, {"🦴", 398.f, 5.f}, {"🪨", 330.f, 4.f}, {"🐚", 180.f, 4.f}};
    for (std::size_t i = 0; i < std::size(kBuried); ++i) {
        const Decoration& d = kBuried[i];
        Piece(ground, "Buried", {d.x, -45.f - 8.f * static_cast<float>(i % 2)}, rt::Picture::FromEmoji(d.emoji), {d.size, d.size},
              rt::Color{1.f, 1.f, 1.f, 0.7f}, kDecorOrder);
    }
    return ground;
}

namespace {

using N = NavPointManager;

struct Waypoint {
    N::Waypoint field;
    rt::Vec2 at;
};

// A room's waypoints around its centre. The link table joins slot isLeft to the room at the
// greater x, so the "left" ways lead to +x and the "right" ones to -x; every way out ends on
// the cell's edge, where the way in of the room beyond begins.
const Waypoint kWaypoints[] = {
    {&N::botLeft, {4.f, -3.5f}},          {&N::botRight, {-4.f, -3.5f}},      {&N::botMid, {0.f, -4.f}},
    {&N::exitLeft, {6.5f, -3.f}},         {&N::exitRight, {-6.5f, -3.f}},     {&N::exitTop, {0.f, 3.5f}},
    {&N::topLeft, {4.f, 2.5f}},           {&N::topRight, {-4.f, 2.5f}},       {&N::linkDownTop, {0.f, -5.5f}},
    {&N::linkDownMid, {0.f, -7.f}},       {&N::linkDownExit, {0.f, -kHalfH}}, {&N::linkUpExit, {0.f, kHalfH}},
    {&N::linkUpMid, {0.f, 7.f}},          {&N::linkUpBot, {0.f, 5.5f}},       {&N::linkRightLeft, {-8.f, -3.f}},
    {&N::linkRightExit, {-kHalfW, -3.f}}, {&N::linkLeftRight, {8.f, -3.f}},   {&N::linkLeftExit, {kHalfW, -3.f}},
};

void BuildNavPoints(rt::SceneObject& parts) {
    auto& holder = parts.scene().CreateObject("NavPoints", &parts);
    auto& node = holder.AddComponent<NavPointManager>();
    auto& centre = parts.scene().CreateObject("NavCubeCenter", &holder);
    centre.transform.localPosition = {0.f, -2.f, 0.f};
    node.centerPoint = &centre;
    for (const Waypoint& w : kWaypoints) {
        auto& point = parts.scene().CreateObject("Waypoint", &holder);
        point.transform.localPosition = {w.at.x, w.at.y, 0.f};
        node.*w.field = &point;
    }
}

// The plaque at a room's top corner with its kind's picture, over the ants.
void AddRoomBadge(rt::SceneObject& body, rt::Sprite& interior, const rt::Picture& stone) {
    auto& plaque = Piece(body, "Badge", {5.9f, 4.3f}, rt::Picture::Circle(), {4.4f, 4.4f}, palette::kCream, kFigureOrder + 2);
    plaque.outlineColor = palette::kEarth;
    plaque.outlineWidth = 0.35f;
    auto& icon = Piece(plaque.gameObject(), "Icon", {}, stone, {3.2f, 3.2f}, rt::Color{}, kFigureOrder + 3);
    auto& badge = body.AddComponent<RoomBadge>();
    badge.interior = &interior;
    badge.plaque = &plaque.gameObject();
    badge.icon = &icon;
    badge.unmarked = stone;
}

// How many more ants a crowded room holds than it shows ("+12"), at its top left corner,
// opposite its plaque; NestCrowd writes and shows it.
void AddCrowdLabel(rt::SceneObject& body) {
    auto& label = body.scene().CreateObject("Crowd", &body);
    label.transform.localPosition = {-4.6f, 3.9f, 0.f};
    auto& count = label.AddComponent<rt::WorldText>(std::string{}, 3.4f);
    count.color = palette::kCream;
    count.bold = true;
    count.sortingOrder = kFigureOrder + 3;
    count.outlineColor = palette::kInk;
    label.SetActive(false);
}

void BuildCell(rt::SceneObject& grid, int x, int y, rt::Color outlineColor) {
    rt::Scene& scene = grid.scene();
    auto& cell = scene.CreateObject(NestHelper::CellName(x, y), &grid);
    cell.SetTag("Room");
    cell.transform.localPosition = {ColumnX(x), RowZ(y), 0.f};
    // Trigger areas are boxes along the world's axes: the cell is flat in x/z.
    rt::TriggerArea::AddBox(cell, {kCellWidth, 1.f, kCellHeight});

    auto& outline = Piece(cell, "Sprite", {}, rt::Picture::Line(Frame(1.f), 0.8f), {kCellWidth, kCellHeight}, outlineColor, 1);
    outline.gameObject().SetLayer(CameraControl::kBuildViewLayer);

    auto& parts = scene.CreateObject("RoomCollection", &cell);
    // Each of two joined rooms shows its half of the tunnel between them; the grid gives the
    // older room's half a new picture, the newer one keeps this one, so both halves are drawn.
    auto tunnel = [&](const char* name, rt::Vec2 at, rt::Vec2 size) {
        Piece(parts, name, at, rt::Picture::Rounded(1.2f), size, kHollow).gameObject().SetActive(false);
    };
    tunnel("LinkBottom", {0.f, -6.5f}, {4.6f, 5.f});
    BuildNavPoints(parts);
    tunnel("LinkTop", {0.f, 6.5f}, {4.6f, 5.f});
    tunnel("LinkLeft", {-7.25f, -2.5f}, {6.5f, 5.f});
    tunnel("LinkRight", {7.25f, -2.5f}, {6.5f, 5.f});
    auto& body = Piece(parts, "BaseRoom", {}, rt::Picture::Nothing(), {15.f, 11.f}, kHollow);
    // Rooms put their own picture inside; obstacles keep the stone.
    const rt::Picture stone = rt::Picture::FromEmoji("🪨");
    auto& interior = Piece(body.gameObject(), "interior", {0.f, 0.3f}, stone, {8.f, 8.f}, rt::Color{}, kInteriorOrder);
    AddRoomBadge(body.gameObject(), interior, stone);
    AddCrowdLabel(body.gameObject());
    body.gameObject().SetActive(false);

    auto& finishedIn = scene.CreateObject("text_finishedIn", &cell);
    finishedIn.transform.localPosition = {0.f, 3.2f, 0.f};
    auto& caption = finishedIn.AddComponent<rt::WorldText>(std::string{}, 2.4f);
    caption.color = palette::kCream;
    caption.bold = true;
    caption.sortingOrder = kLabelOrder;
    caption.outlineColor = palette::kInk;
    finishedIn.AddComponent<LocalizedText>("Build/FinishedIn");
    // The dig under way: a shallow pit with a pick.
    Piece(finishedIn, "Pit", {0.f, -3.2f}, rt::Picture::Rounded(4.f), {15.f, 11.f}, kHollow.WithAlpha(0.55f), kSiteOrder);
    Piece(finishedIn, "Pick", {4.6f, -7.f}, rt::Picture::FromEmoji("⛏️"), {4.f, 4.f}, rt::Color{}, kSiteOrder);
    finishedIn.SetActive(false);

    auto& turns = scene.CreateObject("text_xTurns", &cell);
    turns.transform.localPosition = {0.f, -1.6f, 0.f};
    auto& number = turns.AddComponent<rt::WorldText>(std::string{}, 4.6f);
    number.color = palette::kAmber;
    number.bold = true;
    number.sortingOrder = kLabelOrder;
    number.outlineColor = palette::kInk;
    turns.SetActive(false);
}

} // namespace

void BuildCells(rt::SceneObject& grid, rt::Color outlineColor) {
    for (int y = 0; y < NestHelper::kRows; ++y)
        for (int x = 0; x < NestHelper::kColumns; ++x) BuildCell(grid, x, y, outlineColor);
}

} // namespace myrmica::nestcells
