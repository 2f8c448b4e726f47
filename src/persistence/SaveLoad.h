#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {
class Scene;
}

namespace myrmica {

struct SaveValues;

// The one saved game, a JSON file in the data folder ("ant.nest"), and the file it replaced
// when it was last written ("ant.nest.bak"), which takes its place when it cannot be read.
// Without either, the older release's binary save ("saveGame24.gd") is migrated; it stays in
// place, and the next save writes "ant.nest", which is read from then on.
// A save that cannot be read or is no game is never deleted: it is renamed
// "<name>.damaged-<UTC time>" for a bug report, the debug log says why, and the main menu
// tells the player (CheckSaves).
class SaveLoad {
public:
    static constexpr std::string_view kBackupSuffix = ".bak";
    static constexpr std::string_view kDamagedMark = ".damaged-";
    // The main menu's notices about saves that could not be read.
    static constexpr std::string_view kNoticeDamaged = "Menu/SaveDamaged";
    static constexpr std::string_view kNoticeBackup = "Menu/SaveBackupUsed";

    // Writes the running game so that the old save survives any failure: a failed write keeps
    // it, shows the "saving" tutorial and sends the analytics event.
    static void Save(rt::Scene& scene);
    // Restores the game from the newest save that can be read. False when there is none; the
    // game is then as it was.
    static bool Load(rt::Scene& scene);
    // Deletes the saved game (both files and the backup); a failure is logged and ignored.
    static void DeleteFile(rt::Scene& scene);

    // Reads the saves as Load would, without applying them, moving aside those that cannot be
    // read. Returns the term key of what the main menu should tell the player: empty when all
    // is well, kNoticeBackup when the previous save takes the place of a damaged newest one,
    // kNoticeDamaged when no save is left to load.
    static std::string_view CheckSaves(rt::Scene& scene);

    // The record of the running game, exactly as Save writes it.
    static std::string RecordJson(rt::Scene& scene);
    // A text as a record; false (and why) when it is not JSON, not a saved game, or holds
    // fewer tiles than a map of `mapTiles` tiles (the map could not be restored from it).
    static bool ParseRecord(std::string_view text, std::size_t mapTiles, SaveValues& values, std::string& problem);
    // The tiles a save must hold for the scene's map; 0 when the scene has no map.
    static std::size_t MapTiles(rt::Scene& scene);
    // True when a save can be loaded: the current one, its backup or the older binary one.
    static bool AnySaveExists(rt::Scene& scene);
    // Where a save file of that name lives; empty when the scene has no data folder. A folder
    // that cannot be written to may still hold a save that can be read.
    static std::filesystem::path SavePath(rt::Scene& scene, std::string_view fileName);
};

} // namespace myrmica
