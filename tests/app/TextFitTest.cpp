#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/DrawListBuilder.h"
#include "app/DrawListPainter.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/SceneObject.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/UILayout.h"
#include "sim/Command.h"
#include "sim/Driver.h"
#include "support/SimPlay.h"
#include "support/SoftwareCanvas.h"
#include "support/TempFolder.h"

namespace {

using namespace myrmica;

// The smallest letters a phone player can read: 14 pixels on a 1280 x 720 screen, which is
// 21 pixels of the 1920 x 1080 reference canvas.
constexpr float kSmallestReference = 21.f;

// The panels the scenarios leave out: the main menu's, the nest's, the end-of-turn card and
// the game-over screen.
constexpr const char* kPanelTour = R"(open Options
close
open LanguagePanel
close
open ScoreBoard
close
open ShowStats
close
open StartGamePanelController
close
new-game
open GameMenu
open Options
close
close
open NestMaintenance
close
open NestDronePanel
close
open KillAnts
close
lay-egg
next-turn
end-turn
open KillAnts
cull queen
)";

// Scenario scripts played one after the other as one game, with their seed; or a script of
// its own.
struct Game {
    std::vector<std::string> scripts;
    std::uint64_t seed;
    const char* script = nullptr;
};
const Game kGames[] = {
    {{}, 3, kPanelTour},
    {{"nest.txt"}, 30333},
    {{"colony.txt"}, 5},
    {{"map.txt"}, 5},
    {{"fight.txt"}, 5},
    {{"rivals.txt", "rivals-nestfight.txt", "rivals-takefood.txt"}, 55},
    {{"rivals.txt", "rivals-foragers.txt", "rivals-fight-win.txt"}, 55},
};

struct Screen {
    int width;
    int height;
};

// Every label the player sees, after every line of every scenario, laid out by the painter the
// game draws with (the real fonts, wrapping and shrink-to-fit): each must end at least at the
// smallest readable size and inside its box, and the captions of a row of buttons at one size.
class TextFitTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        canvas_ = std::make_unique<testsupport::SoftwareCanvas>(64, 64, log_);
        ASSERT_TRUE(canvas_->fonts().hasText()) << "the text font is needed to measure texts";
    }
    void TearDown() override { canvas_.reset(); }

    // Measures every label shown now.
    void MeasureAll(rt::Scene& scene, Screen screen) {
        const rt::Vec2 window{static_cast<float>(screen.width), static_cast<float>(screen.height)};
        const float scale = rt::Canvas::ScaleFor(window);
        const int smallest = static_cast<int>(std::lround(kSmallestReference * scale));
        // Button captions by the row their buttons stand in, their role and their size.
        struct Caption {
            const rt::SceneObject* object;
            std::string text;
            int pixelSize;
        };
        std::map<std::tuple<const rt::SceneObject*, std::string, float>, std::vector<Caption>> rows;
        // Laid out as a frame is: the texts of a size group share their size before drawing.
        std::vector<const rt::SceneObject*> objects;
        std::vector<app::DrawList::Text> texts;
        for (const rt::UILayout::Node& node : layout_.Resolve(scene, rt::Canvas::SizeFor(window))) {
            if (node.alpha <= 0.f || !node.object) continue;
            if (node.clipped && (node.clip.IsEmpty() || node.rect.Intersect(node.clip).IsEmpty())) continue;
            const rt::Label* label = node.object->GetComponent<rt::Label>();
            if (!label || !label->IsActiveAndEnabled() || label->text.find_first_not_of(" \n") == std::string::npos) continue;
            if (node.rect.width <= 0.f || node.rect.height <= 0.f) continue;
            objects.push_back(node.object);
            texts.push_back(app::DrawListBuilder::LabelText(node, *label, scale));
        }
        canvas_->painter().ShareTextSizes(texts);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const rt::SceneObject& object = *objects[i];
            const rt::Label& label = *object.GetComponent<rt::Label>();
            const app::DrawList::Text& text = texts[i];
            const app::TextPainter::Fit fit = canvas_->painter().MeasureText(text);
            std::ostringstream fault;
            if (fit.pixelSize < smallest) fault << " drawn at " << fit.pixelSize << " px (at least " << smallest << ")";
            if (fit.width > text.rect.width + 0.5f || fit.height > text.rect.height + 0.5f)
                fault << " takes " << std::lround(fit.width) << " x " << std::lround(fit.height) << " px of a box of "
                      << std::lround(text.rect.width) << " x " << std::lround(text.rect.height);
            const rt::SceneObject* control = object.parent();
            if (control && control->parent() && control->GetComponent<rt::Button>())
                rows[{control->parent(), object.name(), label.fontSize}].push_back({&object, label.text, fit.pixelSize});
            if (!fault.str().empty()) Report(object, label.text, fault.str(), screen);
        }
        // The captions of a row of buttons alike read as one set: all at one size.
        for (const auto& [row, captions] : rows) {
            const auto [least, largest] = std::minmax_element(captions.begin(), captions.end(),
                                                              [](const Caption& a, const Caption& b) { return a.pixelSize < b.pixelSize; });
            if (least->pixelSize < largest->pixelSize)
                Report(*least->object, least->text,
                       " drawn at " + std::to_string(least->pixelSize) + " px beside \"" + largest->text + "\" at " +
                           std::to_string(largest->pixelSize) + " px",
                       screen);
        }
        canvas_->painter().EndFrame();
    }

    // A fault is kept once per label and screen.
    void Report(const rt::SceneObject& object, const std::string& text, const std::string& fault, Screen screen) {
        const std::string where = " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height) + " in " + GetParam();
        faults_.try_emplace(object.Path() + where, object.Path() + " \"" + text + "\"" + fault + where);
    }

    void Play(const Game& game, Screen screen) {
        testsupport::TempFolder folder;
        testsupport::SeenAllTutorials(folder);
        sim::DriverOptions options;
        options.dataDir = folder.path().string();
        options.seed = game.seed;
        options.language = GetParam();
        std::ostringstream out, err;
        sim::Driver driver(options, out, err);
        auto measure = [&] {
            rt::Input::Of(driver.scene()).SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
            MeasureAll(driver.scene(), screen);
        };
        driver.AdvanceFrames(90); // the start-up scene hands over to the main menu
        measure();
        std::stringstream lines;
        if (game.script) lines << game.script;
        for (const std::string& script : game.scripts) {
            std::ifstream in(std::filesystem::path(MYRMICA_TEST_FIXTURES) / "scenarios" / script);
            ASSERT_TRUE(in) << script;
            lines << in.rdbuf();
        }
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            const sim::Command command = sim::Command::Parse(line, ++number);
            if (command.Empty() || command.words[0] == "expect" || command.words[0] == "dump") continue;
            // The build command taps the cell and presses the room's control in one go: the
            // panel between the two is looked at here.
            if (command.words[0] == "build") ShowBuildPanel(driver.scene(), measure);
            driver.Execute(command);
            measure();
        }
    }

    template <typename Measure>
    static void ShowBuildPanel(rt::Scene& scene, const Measure& measure) {
        const BuildingGridLogic* grid = BuildingGridLogic::instance(scene);
        rt::SceneObject* panel = grid ? grid->buildPanel.get() : nullptr;
        if (!panel || panel->activeSelf() || !panel->parent()->activeInHierarchy()) return;
        panel->SetActive(true);
        measure();
        panel->SetActive(false);
    }

    rt::Log log_;
    std::unique_ptr<testsupport::SoftwareCanvas> canvas_;
    rt::UILayout layout_;
    std::map<std::string, std::string> faults_;
};

TEST_P(TextFitTest, EveryLabelIsReadableAndInsideItsBox) {
    for (const Screen screen : {Screen{1280, 720}, Screen{2340, 1080}})
        for (const Game& game : kGames) Play(game, screen);
    std::string report;
    for (const auto& [key, fault] : faults_) report += "\n  " + fault;
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " labels do not read well:" << report;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("en", "de", "es"));

} // namespace
