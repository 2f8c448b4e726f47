#include "persistence/SaveLoad.h"

#include <system_error>

#include "core/Constants/GenericNames.h"
#include "persistence/SaveValues.h"
#include "runtime/DataFolder.h"
#include "runtime/Scene.h"
#include "runtime/serial/RecordWriter.h"

namespace myrmica {

std::string SaveLoad::RecordJson(rt::Scene& scene) {
    SaveValues values;
    values.Save(scene);
    return rt::serial::ToJson(values);
}

std::filesystem::path SaveLoad::SavePath(rt::Scene& scene, std::string_view fileName) {
    const auto* folder = scene.Service<rt::DataFolder>();
    if (!folder || folder->path().empty()) return {};
    return folder->File(fileName);
}

bool SaveLoad::AnySaveExists(rt::Scene& scene) {
    for (auto name : {Constants::GenericNames::CurrentSaveName, Constants::GenericNames::OldSaveName}) {
        const auto path = SavePath(scene, name);
        std::error_code error;
        if (!path.empty() && std::filesystem::is_regular_file(path, error)) return true;
    }
    return false;
}

} // namespace myrmica
