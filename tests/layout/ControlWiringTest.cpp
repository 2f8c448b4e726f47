// The game wires its controls one way (scene/ControlWiring.h), so that every click is followed
// by the refresh of its screen and a map pop-up's controls carry their names for the driver.
// Only the runtime, which defines the buttons, subscribes to a click by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(ControlWiring, EveryClickIsWiredThroughTheSceneWiring) {
    const std::filesystem::path src = MYRMICA_SOURCE_TREE;
    std::string found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), src);
        const std::string where = relative.generic_string();
        if (where.starts_with("runtime/") || where.starts_with("scene/ControlWiring.")) continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.find("onClick.AddListener") != std::string::npos || line.find(".AddPressable(") != std::string::npos ||
                line.find("->AddPressable(") != std::string::npos)
                found += "src/" + where + ":" + std::to_string(number) + ": " + line + "\n";
        }
    }
    EXPECT_EQ(found, "") << "wire these with wiring::Wire or wiring::Name";
}

} // namespace
