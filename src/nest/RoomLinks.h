#pragma once
#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

class NavPointManager;

// The parts of one nest cell, found once by their paths below the cell.
class RoomLinks : public rt::Component {
public:
    void Assign();

    rt::Weak<rt::SceneObject> spriteLink;     // "Sprite": the outline
    rt::Weak<rt::SceneObject> linkBottom;     // "RoomCollection/LinkBottom"
    rt::Weak<rt::SceneObject> navPoints;      // "RoomCollection/NavPoints"
    rt::Weak<rt::SceneObject> linkTop;        // "RoomCollection/LinkTop"
    rt::Weak<rt::SceneObject> linkLeft;       // "RoomCollection/LinkLeft"
    rt::Weak<rt::SceneObject> linkRight;      // "RoomCollection/LinkRight"
    rt::Weak<rt::SceneObject> baseRoom;       // "RoomCollection/BaseRoom": the body
    rt::Weak<rt::SceneObject> textFinishedIn; // "text_finishedIn"
    rt::Weak<rt::SceneObject> textXTurns;     // "text_xTurns"
    rt::Weak<rt::SceneObject> interior;       // "RoomCollection/BaseRoom/interior"

    // The cell's navigation node (on "RoomCollection/NavPoints"), or nullptr.
    NavPointManager* Node() const;
    // The room's centre point, "RoomCollection/NavPoints/NavCubeCenter", or nullptr.
    rt::SceneObject* Center() const;
};

} // namespace myrmica
