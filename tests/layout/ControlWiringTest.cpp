// The scene wires its controls one way (scene/ControlWiring.h), so that every click is followed
// by the refresh of its screen and a map pop-up's controls carry their names for the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(ControlWiring, TheSceneWiresEveryClickThroughIt) {
    const std::filesystem::path scene = std::filesystem::path(MYRMICA_SOURCE_TREE) / "scene";
    std::string found;
    for (const auto& entry : std::filesystem::directory_iterator(scene)) {
        if (entry.path().filename().string().starts_with("ControlWiring.")) continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.find("onClick.AddListener") != std::string::npos || line.find("AddPressable") != std::string::npos)
                found += "src/scene/" + entry.path().filename().string() + ":" + std::to_string(number) + ": " + line + "\n";
        }
    }
    EXPECT_EQ(found, "") << "wire these with wiring::Wire or wiring::Name";
}

} // namespace
