#pragma once
#include <string>
#include <vector>

#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/render/Picture.h"

namespace rt {
class Sprite;
}

// The pieces of a nest cross-section that the player's nest and the rival nest view share:
// the earth with its sky and plants, and the 14 x 5 cells with the parts the grids expect.
namespace myrmica::nestcells {

// The nest lies in a plane parallel to the world's x/z plane (z up the screen) and is seen from
// above. Its middle is where the fully zoomed-out camera is held. The plane is raised well
// clear of the world map, which stands in the x/y plane and would otherwise cut through the
// nest's view as a line.
inline constexpr float kMiddleX = 260.4f;
inline constexpr float kPlaneY = 3000.f;
inline constexpr float kCellWidth = 20.f;
inline constexpr float kCellHeight = 17.f;
inline constexpr float kTopRowZ = 35.5f;
inline constexpr float kSurfaceZ = kTopRowZ + kCellHeight * 0.5f;
inline constexpr float kCameraHeight = 60.f;
inline constexpr float kCameraZ = 8.3f;

// Drawing order inside the nest.
inline constexpr int kBackdropOrder = -20;
inline constexpr int kDecorOrder = -15;
inline constexpr int kInteriorOrder = 2;
inline constexpr int kSiteOrder = 3;
inline constexpr int kLabelOrder = 6;
inline constexpr int kFigureOrder = 10;

// Dug-out chambers and tunnels are lighter than the earth around them, so the dark ants stand
// out in them.
inline const rt::Color kHollow = rt::Color::Rgb(216, 176, 122);
inline const rt::Color kTopsoil = rt::Color::Rgb(134, 92, 56);
inline const rt::Color kSubsoil = rt::Color::Rgb(110, 74, 44);
inline const rt::Color kDeepSoil = rt::Color::Rgb(88, 57, 35);
inline const rt::Color kSoilFleck = rt::Color::Rgb(160, 116, 74, 0.5f);

// Half the cell, where its tunnel pieces meet the neighbours'.
inline constexpr float kHalfW = kCellWidth * 0.5f;
inline constexpr float kHalfH = kCellHeight * 0.5f;

float ColumnX(int column);
float RowZ(int row);

// A sprite on a child placed in its parent's plane (x right, y up the screen).
rt::Sprite& Piece(rt::SceneObject& parent, std::string name, rt::Vec2 at, rt::Picture picture, rt::Vec2 size, rt::Color color,
                  int order = 0);
// A cell's outline, `inset` inside its edge.
std::vector<rt::Vec2> Frame(float inset);

// The earth seen from above in a plane at height `planeY`: the sky over the surface, the soil
// layers with their grain, the grass and the plants, the nest's way in.
rt::SceneObject& BuildEarth(rt::Scene& scene, std::string name, float planeY);
// The 70 cells "x y" under `grid`, in rows from the top, with their outline in `outlineColor`,
// their tunnel pieces, navigation node, body with interior and plaque, and their labels.
void BuildCells(rt::SceneObject& grid, rt::Color outlineColor);

} // namespace myrmica::nestcells
