/*
 * Sets up the object that carries the nest grid, and the frame that marks a picked cell.
 * BuildNestGrid gives the grid component its pictures and links, then hangs the cells under the
 * same object, with their outline colour read from that component. The frame is a root object of
 * its own and starts hidden.
 */
#include "scene/NestGrid.h"

#include <vector>

#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"
#include "scene/NestCells.h"
#include "scene/Palette.h"
#include "ui/GUILink.h"

namespace myrmica {

namespace {

using namespace nestcells;

std::vector<rt::Picture> Obstacles() {
    return {
        rt::Picture::Shape({{-6.f, -4.f}, {-3.f, -5.f}, {3.f, -4.6f}, {6.5f, -2.f}, {5.f, 3.f}, {1.f, 4.5f}, {-4.f, 3.5f}, {-6.5f, 0.f}}),
        rt::Picture::Shape({{-5.f, -5.f}, {2.f, -5.f}, {6.f, -3.f}, {6.f, 2.f}, {2.f, 4.f}, {-3.f, 4.f}, {-6.f, 1.f}}),
    };
}

} // namespace

void BuildNestGrid(rt::Scene& scene, GUILink& link, Ant& ants) {
    auto& object = scene.CreateObject("BuildingGrid");
    object.transform.localPosition = {0.f, kPlaneY, 0.f};
    // Turned 90 degrees about x, the grid's local y runs along the world's z, so BuildCells can
    // use RowZ as a local y.
    object.transform.localEulerAngles = {90.f, 0.f, 0.f};
    auto& grid = object.AddComponent<BuildingGridLogic>();
    grid.roomBases = {rt::Picture::Rounded(4.f), rt::Picture::Rounded(5.5f), rt::Picture::Rounded(3.f)};
    grid.pathsLeft = grid.pathsRight = grid.pathsTop = grid.pathsBottom = {rt::Picture::Rounded(1.2f), rt::Picture::Rounded(2.2f)};
    grid.obstacles = Obstacles();
    // With an inset of 1.6 the border reaches 8.4 to either side and 6.9 up and down, inside the
    // cell outline drawn at inset 1.
    grid.underConstructionBorder = rt::Picture::Line(Frame(1.6f), 0.9f);
    grid.guiLink.Set(&link);
    grid.antController.Set(&ants);
    BuildCells(object, grid.invisibleCol);
}

// The frame round the cell the build panel was opened for, drawn over the cells' outlines.
rt::SceneObject& BuildPickedMarker(rt::Scene& scene) {
    auto& marker = scene.CreateObject("PickedCell");
    marker.transform.localEulerAngles = {90.f, 0.f, 0.f};
    auto& frame = marker.AddComponent<rt::Sprite>(rt::Picture::Line(Frame(0.5f), 0.9f), rt::Vec2{kCellWidth, kCellHeight});
    frame.color = palette::kAmber;
    frame.sortingOrder = kLabelOrder;
    marker.SetActive(false);
    return marker;
}

} // namespace myrmica
