#pragma once
#include <filesystem>
#include <string>

namespace rt {
class Scene;
}

namespace myrmica {

// The one saved game, a JSON file in the data folder.
class SaveLoad {
public:
    // The record of the running game as Save writes it.
    static std::string RecordJson(rt::Scene& scene);
    // True when the current save or the older binary one is in the data folder.
    static bool AnySaveExists(rt::Scene& scene);
    // Where a save file of that name lives; empty when the scene has no data folder. A folder
    // that cannot be written to may still hold a save that can be read.
    static std::filesystem::path SavePath(rt::Scene& scene, std::string_view fileName);
};

} // namespace myrmica
