#pragma once
// The rival world with what the rival screens need: the rival nest view's 70 cells as the
// scene builds them, the player's grid for its tunnel sprites, the nest display, the rival nest
// screen and the forager menu, and the live fight screen they open.
#include "combat/LiveFightPopUp.h"
#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "rivals/AIBuildGrid.h"
#include "rivals/AIFightPopup.h"
#include "rivals/AINestPopUp.h"
#include "rivals/RivalWorld.h"
#include "runtime/Prefab.h"
#include "scene/NestCells.h"

namespace myrmica::testing {

struct RivalScreensWorld : RivalWorld {
    explicit RivalScreensWorld(std::uint64_t seed = 1)
        : RivalWorld(seed), nestGrid(scene.CreateObject("BuildingGrid").AddComponent<BuildingGridLogic>()),
          ants(scene.CreateObject("AntController").AddComponent<Ant>()), viewObject(scene.CreateObject("AIBuildGrid")),
          view(viewObject.AddComponent<AIBuildGrid>()), nestScreen(scene.CreateObject("AINestPopUp").AddComponent<AINestPopUp>()),
          foragerMenu(scene.CreateObject("AIFightPopup").AddComponent<AIFightPopup>()),
          fight(scene.CreateObject("LiveFightPopUp").AddComponent<LiveFightPopUp>()) {
        nestcells::BuildCells(viewObject, view.invisibleCol);
        view.antController.Set(&ants);
        ants.fireAntFigure = rt::Prefab{"FireAnt", [](rt::SceneObject&) {}};
        ants.honeyAntFigure = ants.driverAntFigure = ants.carpenterAntFigure = ants.workerFigure = ants.fireAntFigure;
        nestScreen.attackResolvePanel = &fight;
        for (rt::Component* c :
             {static_cast<rt::Component*>(&nestScreen), static_cast<rt::Component*>(&foragerMenu), static_cast<rt::Component*>(&fight)})
            c->gameObject().SetActive(false);
        colony.SetSoldierStrength(10);
        scene.RunPendingStarts();
    }

    // The names of the cells the view shows a room on, in scene order.
    std::vector<std::string> Rooms() const {
        std::vector<std::string> shown;
        for (rt::SceneObject* cell : view.childCells)
            if (cell->Find("RoomCollection/BaseRoom")->activeSelf()) shown.push_back(cell->name());
        return shown;
    }
    bool Tunnel(std::string_view cell, std::string_view piece) const {
        return viewObject.Find(std::string(cell) + "/RoomCollection/" + std::string(piece))->activeSelf();
    }

    BuildingGridLogic& nestGrid;
    Ant& ants;
    rt::SceneObject& viewObject;
    AIBuildGrid& view;
    AINestPopUp& nestScreen;
    AIFightPopup& foragerMenu;
    LiveFightPopUp& fight;
};

} // namespace myrmica::testing
