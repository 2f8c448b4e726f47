#pragma once
#include <cstdint>
#include <string>

#include "nest/BuildCell.h"
#include "nest/RoomType.h"
#include "persistence/legacy/RectPoint.h"

namespace myrmica {

// A nest cell's record as the older release's binary save holds it: the five stored fields of
// today's BuildCell and the cell's grid coordinate, which names it when its name is empty.
struct OldBuildCell {
    bool isObstacle = false;
    RoomType roomType = RoomType::workerbarracks;
    std::int32_t turnsUntilFinished = 0;
    bool isActive = false;
    std::string name;
    RectPoint mbPoint;

    // Today's record; an empty name becomes "x y" when `nameEmpty` is set.
    BuildCell ToBuildCell(bool nameEmpty) const {
        BuildCell cell;
        cell.isObstacle = isObstacle;
        cell.roomType = roomType;
        cell.turnsUntilFinished = turnsUntilFinished;
        cell.isActive = isActive;
        cell.name = nameEmpty && name.empty() ? std::to_string(mbPoint.x) + " " + std::to_string(mbPoint.y) : name;
        return cell;
    }

    template <class V>
    void VisitFields(V& v) {
        v("isObstacle", isObstacle);
        v("roomType", roomType);
        v("turnsUntilFinished", turnsUntilFinished);
        v("isActive", isActive);
        v("name", name);
        v("mbPoint", mbPoint);
    }
};

} // namespace myrmica
