#pragma once
#include <cstdint>
#include <string>

#include "nest/RoomType.h"
#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

class NavPointManager;

// One cell of the player's nest: a placed room or obstacle (the grid's MBs), a construction
// site (the room controller's list) or the cell picked by the last tap. The save file keeps the
// five fields VisitFields lists, in declaration order; the scene references are found again by
// `name` after a load.
struct BuildCell {
    bool isObstacle = false;
    RoomType roomType = RoomType::workerbarracks;
    std::int32_t turnsUntilFinished = 0;
    // Set on the records of placed rooms; nothing reads it.
    bool isActive = false;
    // Column, one space, row ("6 3").
    std::string name;
    // The placed room's navigation node; null otherwise.
    rt::Weak<NavPointManager> navPoint;

    rt::SceneObject* MbCell() const { return mbCell.get(); }
    // Also takes the object's name.
    void SetMbCell(rt::SceneObject* cell) {
        mbCell = cell;
        if (cell) name = cell->name();
    }

    template <class V>
    void VisitFields(V& v) {
        v("isObstacle", isObstacle);
        v("roomType", roomType);
        v("turnsUntilFinished", turnsUntilFinished);
        v("isActive", isActive);
        v("name", name);
    }

private:
    rt::Weak<rt::SceneObject> mbCell;
};

} // namespace myrmica
