// Any bytes as the saved game: the loader must never crash; what it accepts must write and
// read back to the same text, and go into a running game that saves, loads and saves again
// to the same text.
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
    if (!SaveLoad::ParseRecord(std::string_view(reinterpret_cast<const char*>(data), size), 0, values, problem)) {
        if (problem.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    // A game with the world map refuses what is too short for its tiles, and nothing else.
    SaveValues forMap;
    std::string why;
    const std::size_t mapTiles = 31 * 17;
    if (SaveLoad::ParseRecord(std::string_view(reinterpret_cast<const char*>(data), size), mapTiles, forMap, why) !=
        (values.tileList.size() >= mapTiles))
        std::abort();
    const std::string written = rt::serial::ToJson(values);
    SaveValues again;
    if (!SaveLoad::ParseRecord(written, 0, again, problem) || rt::serial::ToJson(again) != written) std::abort();

    // Into a running game, and from there through a save and a load into a second one: both
    // games write the same text.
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
