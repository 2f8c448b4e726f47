#pragma once
#include <string>
#include <utility>

#include "nest/RoomType.h"

namespace myrmica {

// One room of a rival nest: its cell on the rival nest grid, "column row" (row 0 at the top),
// and its kind. Fields in save order.
struct AIRoom {
    std::string name;
    RoomType rType = RoomType::foodstorage;

    AIRoom() = default;
    AIRoom(std::string cellName, RoomType type) : name(std::move(cellName)), rType(type) {}

    bool operator==(const AIRoom&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("name", name);
        v("rType", rType);
    }
};

} // namespace myrmica
