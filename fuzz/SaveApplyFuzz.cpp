// Any bytes the loader accepts as a saved game: whatever loads saves and loads again to the
// same bytes, and it goes into a running game, and from there through a save and a load into a
// second one, both of which write the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "runtime/Scene.h"
#include "runtime/serial/RecordWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace myrmica;
    SaveValues values;
    std::string problem;
    if (!SaveLoad::ParseRecord(std::string_view(reinterpret_cast<const char*>(data), size), 0, values, problem)) return 0;
    const std::string written = rt::serial::ToJson(values);
    SaveValues again;
    if (!SaveLoad::ParseRecord(written, 0, again, problem) || rt::serial::ToJson(again) != written) std::abort();

    std::string saved[2];
    for (std::string& text : saved) {
        rt::Scene scene;
        scene.CreateObject("EventSystem").AddComponent<EventManager>();
        scene.CreateObject("Colony").AddComponent<PlayerColonyController>();
        scene.CreateObject("GameLogic").AddComponent<GameLogic>();
        scene.RunPendingStarts();
        values.ApplyValues(scene);
        text = SaveLoad::RecordJson(scene);
        values = SaveValues{};
        if (!SaveLoad::ParseRecord(text, 0, values, problem)) std::abort();
    }
    if (saved[0] != saved[1]) std::abort();
    return 0;
}
