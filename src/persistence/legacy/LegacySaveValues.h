#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "persistence/SaveValues.h"
#include "persistence/legacy/OldBuildCell.h"

namespace rt {
class Log;
class Scene;
} // namespace rt

namespace myrmica {

// The older release's save record, read from its binary file ("saveGame24.gd"): the fields
// today's SaveValues shares with it (the colony's numbers as top-level fields, the tiles, the
// eggs, the panel record, the rival colonies), and its nest records with their coordinates.
struct LegacySaveValues {
    SaveValues values;
    std::vector<OldBuildCell> roomsWithCounter;
    std::vector<OldBuildCell> MBs;
    // The older release could save without an egg line.
    bool hasEggline = false;
    // The rival colonies, as the JSON array of their records (LegacyRivals).
    std::string activeAI = "[]";

    // The largest file taken for a saved game of the older release (a late game is some
    // hundred kilobytes).
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    // Reads a binary save through the type-name mapping (whose rival routing goes to `log`).
    // False, with the reason, when the bytes are no saved game of the older release; `out` is
    // then left as it was.
    static bool Read(std::string_view bytes, rt::Log* log, LegacySaveValues& out, std::string& problem);

    // Today's record of the same game (the colony built from the top-level fields, every
    // nest record named), ready to be applied like a loaded save.
    SaveValues Migrated() const;
    // Puts the migrated game in place and logs "Savefile migrated". The file stays where it
    // is; the next save writes today's file, which is read from then on.
    void MigrateValues(rt::Scene& scene) const;

    template <class V>
    void VisitFields(V& v) {
        // Today's colony record and statistics did not exist, and the nest lists hold the
        // older records, read below.
        auto shared = [&v](std::string_view name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (!std::is_same_v<Field, PlayerColony> && !std::is_same_v<Field, Stats> &&
                          !std::is_same_v<Field, std::vector<BuildCell>> && !std::is_same_v<Field, rt::serial::JsonValue>)
                v(name, field);
        };
        values.VisitFields(shared);
        v("roomsWithCounter", roomsWithCounter);
        v("MBs", MBs);
    }
};

} // namespace myrmica
