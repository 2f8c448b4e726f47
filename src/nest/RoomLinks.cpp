/*
 * Looks up the parts of a cell by path and keeps weak links to them. Node and Center start from
 * the stored navPoints link, so Assign has to run before they can find anything, and they return
 * nullptr once that object is gone.
 */
#include "nest/RoomLinks.h"

#include "nest/NavPointManager.h"

namespace myrmica {

void RoomLinks::Assign() {
    rt::SceneObject& cell = gameObject();
    spriteLink = cell.Find("Sprite");
    linkBottom = cell.Find("RoomCollection/LinkBottom");
    navPoints = cell.Find("RoomCollection/NavPoints");
    linkTop = cell.Find("RoomCollection/LinkTop");
    linkLeft = cell.Find("RoomCollection/LinkLeft");
    linkRight = cell.Find("RoomCollection/LinkRight");
    baseRoom = cell.Find("RoomCollection/BaseRoom");
    textFinishedIn = cell.Find("text_finishedIn");
    textXTurns = cell.Find("text_xTurns");
    interior = cell.Find("RoomCollection/BaseRoom/interior");
}

NavPointManager* RoomLinks::Node() const {
    rt::SceneObject* node = navPoints.get();
    return node ? node->GetComponent<NavPointManager>() : nullptr;
}

rt::SceneObject* RoomLinks::Center() const {
    rt::SceneObject* node = navPoints.get();
    return node ? node->Find("NavCubeCenter") : nullptr;
}

} // namespace myrmica
