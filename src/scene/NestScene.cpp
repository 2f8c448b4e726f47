#include "scene/NestScene.h"

#include "nest/Ant.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "nest/NestCrowd.h"
#include "nest/NestHelper.h"
#include "runtime/Scene.h"
#include "runtime/render/Camera.h"
#include "scene/BuildPanelCard.h"
#include "scene/NestBackdrop.h"
#include "scene/NestCells.h"
#include "scene/NestFigures.h"
#include "scene/NestGrid.h"
#include "scene/RoomIcons.h"
#include "ui/BuildPanel.h"
#include "ui/CameraControl.h"
#include "ui/GUILink.h"
#include "ui/PinchZoom.h"

namespace myrmica {

namespace {

using namespace nestcells;

rt::Camera& BuildCamera(rt::Scene& scene, GUILink& link) {
    auto& eye = scene.CreateObject("NestCamera");
    eye.SetTag("MainCamera");
    eye.transform.localPosition = {kMiddleX, kPlaneY + kCameraHeight, kCameraZ};
    eye.transform.localEulerAngles = {90.f, 0.f, 0.f};
    auto& camera = eye.AddComponent<rt::Camera>();
    camera.backgroundColor = kDeepSoil;
    camera.farClip = 200.f;
    auto& zoom = eye.AddComponent<PinchZoom>();
    zoom.cam = &camera;
    // Close enough for one room to fill a good part of the screen.
    zoom.zoomMin = 15.f;
    // Every cell and the strip of ground above them, kept clear of the resource bar (104
    // reference pixels) and the action bar (190 and its margin of 16).
    zoom.extent = PinchZoom::Extent{{ColumnX(0) - kHalfW, RowZ(NestHelper::kRows - 1) - kHalfH},
                                    {ColumnX(NestHelper::kColumns - 1) + kHalfW, kSurfaceZ + 12.f},
                                    104.f,
                                    206.f};
    auto& control = eye.AddComponent<CameraControl>();
    control.cam = &camera;
    control.DeactivateBuildView();
    // The nest screen switches it on with the game's screens.
    camera.SetEnabled(false);
    link.nestCamera = &camera;
    return camera;
}

} // namespace

void BuildNestScene(rt::SceneObject& gameCanvas, GUILink& link) {
    rt::Scene& scene = gameCanvas.scene();
    SetRoomInteriors(link);
    BuildNestBackdrop(scene);
    rt::Camera& camera = BuildCamera(scene, link);
    auto& ants = scene.CreateObject("AntController").AddComponent<Ant>();
    BuildNestFigures(scene, ants, camera);
    BuildNestGrid(scene, link, ants);
    auto& rooms = scene.CreateObject("BuildLogic").AddComponent<BuildLogic>();
    auto& grid = *BuildingGridLogic::instance(scene);
    auto& crowd = ants.gameObject().AddComponent<NestCrowd>();
    crowd.ants = &ants;
    crowd.grid = &grid;
    crowd.cellHalfSize = {kHalfW, kHalfH};
    grid.buildPanel = &BuildPanelCard(gameCanvas, rooms);
    grid.buildPanel->GetComponent<BuildPanel>()->pickedMarker = &BuildPickedMarker(scene);
    BuildBuildControl(gameCanvas, *camera.gameObject().GetComponent<CameraControl>(), *grid.buildPanel);
}

} // namespace myrmica
