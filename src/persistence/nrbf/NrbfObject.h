#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/nrbf/NrbfClassLayout.h"
#include "persistence/nrbf/NrbfValue.h"

namespace myrmica {

// One object of a binary save: a record with its members, an array, or a string.
struct NrbfObject {
    enum class Kind : std::uint8_t { Record, Array, String };

    Kind kind = Kind::Record;
    // Record: its class; values in the layout's member order.
    std::shared_ptr<const NrbfClassLayout> layout;
    std::vector<NrbfValue> values;
    // Array: the number of elements, and those that are not null, by index in rising order
    // (a run of nulls costs the file a few bytes, so it costs no memory here either).
    std::int64_t length = 0;
    std::vector<std::pair<std::int64_t, NrbfValue>> elements;
    // String.
    std::string text;

    std::string_view TypeName() const { return layout ? std::string_view(layout->typeName) : std::string_view(); }
    // The member of that name; null when the record has none.
    const NrbfValue* Member(std::string_view name) const {
        if (!layout) return nullptr;
        for (std::size_t i = 0; i < layout->memberNames.size() && i < values.size(); ++i)
            if (layout->memberNames[i] == name) return &values[i];
        return nullptr;
    }
};

} // namespace myrmica
