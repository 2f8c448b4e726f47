#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/nrbf/NrbfObject.h"

namespace myrmica {

// Everything a binary save holds, as plain data: its objects by id and the id of the root.
// Every object id a value names is defined, and no object refers back to itself through its
// members (the reader checks both before it hands the graph out).
struct NrbfGraph {
    std::unordered_map<std::int32_t, NrbfObject> objects;
    std::vector<std::string> texts;
    std::int32_t rootId = 0;

    const NrbfObject* Find(std::int32_t id) const {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : &found->second;
    }
    const NrbfObject* Find(const NrbfValue& value) const { return value.kind == NrbfValue::Kind::Object ? Find(value.id) : nullptr; }
};

} // namespace myrmica
