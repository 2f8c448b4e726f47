#pragma once
#include <string>
#include <string_view>

#include "persistence/nrbf/NrbfGraph.h"

namespace myrmica {

class LegacyRecordReader;

// The older file's rival colonies as today's save holds them: a JSON array of their records,
// each value under the name of its member and each colony's rooms as an array under
// "roomList". Only numbers, flags and texts are taken (an enumeration as its number); the
// rival records read them by name, as they read a save of today's, and skip what they do
// not know.
class LegacyRivals {
public:
    static constexpr std::string_view kColonyType = "Quorvel.Models.AI";
    static constexpr std::string_view kRoomType = "Quorvel.Models.AIRoom";

    // "[]" for a file without rival colonies; an NrbfError when the list is no list of them.
    static std::string ToJson(const NrbfGraph& graph, LegacyRecordReader& reader, const NrbfValue* activeAI);
};

} // namespace myrmica
