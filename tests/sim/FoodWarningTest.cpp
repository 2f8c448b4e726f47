#include <gtest/gtest.h>

#include <string>

#include "support/SimPlay.h"
#include "support/TempFolder.h"

namespace myrmica::sim {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Five eggs laid with the starting protein leave nothing for the larvae they become: the turn
// before they hatch warns at the next-turn control and in red on the protein store, and the
// end-of-turn panel names who starved, although larvae are not counted among the dead.
TEST(FoodWarning, WarnsBeforeTheLarvaeStarveAndReportsThemAfter) {
    testsupport::TempFolder dir;
    testsupport::SeenAllTutorials(dir);
    const testsupport::Played run = testsupport::Play(
        "new-game\nlay-egg\nlay-egg\nlay-egg\nlay-egg\nlay-egg\ndump ui\nnext-turn\nend-turn\ndump ui\nnext-turn\ndump ui\n", dir.path(), 1,
        "en");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = [&] {
        std::vector<std::string> out;
        std::string::size_type start = 0;
        for (auto end = run.out.find('\n'); end != std::string::npos; start = end + 1, end = run.out.find('\n', start))
            out.push_back(run.out.substr(start, end - start));
        return out;
    }();
    ASSERT_EQ(lines.size(), 3u);
    const std::string hidden = R"("ResourcebarController.foodWarning":{"shown":false,"interactable":false,"text":""})";
    EXPECT_TRUE(Has(lines[0], hidden)) << "the eggs do not hatch in the coming turn";
    EXPECT_TRUE(Has(lines[1], R"("ResourcebarController.foodWarning":{"shown":true,"interactable":false,)"
                              R"("text":"Too little protein for the next turn!"})"));
    EXPECT_TRUE(Has(lines[2], R"("EventPanelHandler.starvedText":{"shown":true,"interactable":false,)"
                              R"("text":"<color=red>Starved: 5 larvae</color>"})"));
}

} // namespace
} // namespace myrmica::sim
