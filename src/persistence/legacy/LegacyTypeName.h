#pragma once
#include <string_view>

namespace myrmica {

struct TileContent;
struct Egg;
struct OldBuildCell;
struct RectPoint;
struct EventPanelData;
struct LegacySaveValues;

// The name, after the type-name mapping, under which the older release's binary save holds a
// record of the game. A record type without one is not read from that file.
template <class T>
struct LegacyTypeName;
template <>
struct LegacyTypeName<TileContent> {
    static constexpr std::string_view value = "Quorvel.Models.TileContent";
};
template <>
struct LegacyTypeName<Egg> {
    static constexpr std::string_view value = "Egg";
};
template <>
struct LegacyTypeName<OldBuildCell> {
    static constexpr std::string_view value = "OldBuildCell";
};
template <>
struct LegacyTypeName<RectPoint> {
    static constexpr std::string_view value = "RectPoint";
};
template <>
struct LegacyTypeName<EventPanelData> {
    static constexpr std::string_view value = "EventPanelData";
};
template <>
struct LegacyTypeName<LegacySaveValues> {
    static constexpr std::string_view value = "Quorvel.Models.SaveValues";
};

// The generic list's name up to its element type, and the element type of a list name
// ("System.Collections.Generic.List`1[[Egg, Library, Version=...]]" holds "Egg"); empty for
// a name that is no list.
inline constexpr std::string_view kLegacyListPrefix = "System.Collections.Generic.List`1[[";
inline std::string_view LegacyListElement(std::string_view typeName) {
    if (!typeName.starts_with(kLegacyListPrefix) || !typeName.ends_with("]]")) return {};
    const std::string_view inner = typeName.substr(kLegacyListPrefix.size(), typeName.size() - kLegacyListPrefix.size() - 2);
    return inner.substr(0, inner.find(','));
}

} // namespace myrmica
