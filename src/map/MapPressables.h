#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/SceneObject.h"
#include "runtime/Weak.h"

namespace myrmica {

// A control of a map pop-up, named by its field ("sendWorkers", "plusButton").
struct MapControl {
    std::string field;
    rt::Weak<rt::SceneObject> object;
};

// What the driver may press and call on an open map pop-up: its controls by field name, and
// the operations its controls call ("ButtonPress 2", "DestroyOutpost").
class MapPressables {
public:
    virtual ~MapPressables() = default;
    virtual const std::vector<MapControl>& Pressables() const = 0;
    // Runs the named operation with its number; false when the pop-up has no such operation
    // or it needs a number that is missing.
    virtual bool Call(std::string_view operation, std::optional<int> number) = 0;
};

// One row of a pop-up's table of operations.
template <class PopUp>
struct MapOperation {
    std::string_view name;
    bool takesNumber;
    void (*run)(PopUp&, int);
};

// Runs the row named `operation`; false when there is none or its number is missing.
template <class PopUp, std::size_t N>
bool RunMapOperation(PopUp& popUp, const MapOperation<PopUp> (&table)[N], std::string_view operation, std::optional<int> number) {
    for (const MapOperation<PopUp>& row : table) {
        if (row.name != operation) continue;
        if (row.takesNumber && !number) return false;
        row.run(popUp, number.value_or(0));
        return true;
    }
    return false;
}

} // namespace myrmica
