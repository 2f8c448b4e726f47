/*
 * Checks the six season pictures and the season text against a calendar of nine turns held by the
 * colony. Each test sets the turn, lets the scene start the bar and reads back the picture names
 * and the text. One test then advances the turn to see the bar follow over the end of the year,
 * and stop following once hidden.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/PlayerColonyController.h"
#include "core/Turn.h"
#include "runtime/Scene.h"
#include "ui/SeasonsBar.h"

namespace myrmica {
namespace {

using S = Season;
// Two turns each of spring, summer and autumn, three of winter.
const std::vector<Season> kYear = {S::EarlySpring, S::Spring,      S::EarlySummer, S::Summer,    S::EarlyAutumn,
                                   S::Autumn,      S::EarlyWinter, S::Winter,      S::LateWinter};

// The bar with four pictures told apart by their emoji, one per calendar index.
struct BarWorld {
    BarWorld() {
        scene.CreateObject("EventSystem").AddComponent<EventManager>();
        colony = &scene.CreateObject("Colony").AddComponent<PlayerColonyController>();
        colony->SetSeasons(kYear);
        auto& o = scene.CreateObject("SeasonsBar");
        bar = &o.AddComponent<SeasonsBar>();
        // The order matters, as the bar picks by index. No expected row contains "unused": spring
        // and summer both show the first picture.
        bar->seasonsprites = {rt::Picture::FromEmoji("plain"), rt::Picture::FromEmoji("unused"), rt::Picture::FromEmoji("autumn"),
                              rt::Picture::FromEmoji("winter")};
        for (auto& slot : bar->seasonBarSprites) slot = &scene.CreateObject("slot", &o).AddComponent<rt::Image>();
        bar->seasonText = &scene.CreateObject("seasonText", &o).AddComponent<rt::Label>();
    }
    std::array<std::string, SeasonsBar::kSlots> Slots() const {
        std::array<std::string, SeasonsBar::kSlots> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = bar->seasonBarSprites[i]->picture.name;
        return names;
    }

    rt::Scene scene;
    PlayerColonyController* colony = nullptr;
    SeasonsBar* bar = nullptr;
};

using Slots = std::array<std::string, SeasonsBar::kSlots>;

TEST(SeasonsBar, SixSlotsFromThePreviousTurnOn) {
    // At turn 7 the slots show turns 6, 7 and 8, all winter, and run on into turns 0, 1 and 2. The
    // text keys differ from the enum names for the middle of a season: Spring gives
    // "Season/MidSpring".
    const struct {
        int turn;
        Slots slots;
        const char* season;
    } cases[] = {
        {0, {"winter", "plain", "plain", "plain", "plain", "plain"}, "Season/EarlySpring"},
        {1, {"plain", "plain", "plain", "plain", "autumn", "autumn"}, "Season/MidSpring"},
        {4, {"plain", "autumn", "autumn", "winter", "winter", "winter"}, "Season/EarlyAutumn"},
        {7, {"winter", "winter", "winter", "plain", "plain", "plain"}, "Season/MidWinter"},
        {8, {"winter", "winter", "plain", "plain", "plain", "plain"}, "Season/LateWinter"},
    };
    for (const auto& c : cases) {
        BarWorld w;
        // Set before the starts run, so that the bar's first drawing already uses this turn.
        w.colony->SetTurn(c.turn);
        w.scene.RunPendingStarts();
        EXPECT_EQ(w.Slots(), c.slots) << "turn " << c.turn;
        // The counter of a new colony is shown as year 1, so the text is one ahead of it.
        EXPECT_EQ(w.bar->seasonText->text, std::string(c.season) + ", Description/Year: 1") << "turn " << c.turn;
    }
}

TEST(SeasonsBar, FollowsTheCalendarIntoTheNextYear) {
    BarWorld w;
    w.colony->SetTurn(8);
    w.colony->SetYearCounter(2);
    w.scene.RunPendingStarts();
    EXPECT_EQ(w.bar->seasonText->text, "Season/LateWinter, Description/Year: 3");
    // Turn 8 is the last of the calendar, so this step goes back to turn 0 and raises the year
    // counter from 2 to 3, shown as 4.
    Turn::IncreaseTurn(w.scene);
    EXPECT_EQ(w.Slots(), (Slots{"winter", "plain", "plain", "plain", "plain", "plain"}));
    EXPECT_EQ(w.bar->seasonText->text, "Season/EarlySpring, Description/Year: 4");

    w.bar->gameObject().SetActive(false);
    Turn::IncreaseTurn(w.scene);
    EXPECT_EQ(w.bar->seasonText->text, "Season/EarlySpring, Description/Year: 4") << "a hidden bar does not listen";
}

} // namespace
} // namespace myrmica
