#pragma once
#include <vector>

#include "runtime/Component.h"
#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace myrmica {

class Ant;
class BuildingGridLogic;

// Keeps a crowded nest readable. A grown colony has hundreds of figures for a dozen rooms,
// which would bury the rooms and their pictures under one dark heap; so at most `perRoom`
// figures for each placed room are drawn (always the same ones while the colony's numbers
// stay), and a room holding more ants than it shows says how many more ("+12") on its count
// label. Only the drawing changes: every figure still walks, and the folders keep one figure
// for every ant.
class NestCrowd : public rt::Component {
public:
    rt::Weak<Ant> ants;
    rt::Weak<BuildingGridLogic> grid;
    int perRoom = 5;
    // Half a cell: a figure this close to a room's cell centre (tunnel pieces included) is in it.
    rt::Vec2 cellHalfSize{10.f, 8.5f};
    // The count label of a room, below its cell.
    const char* labelPath = "RoomCollection/BaseRoom/Crowd";
    // Counting every frame would only make the numbers flicker.
    float refreshSeconds = 0.25f;

    // Decides which figures are drawn and writes the rooms' counts.
    void Refresh();

protected:
    void Update() override;

private:
    float sinceRefresh_ = 0.f;
};

} // namespace myrmica
