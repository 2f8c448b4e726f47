/*
 * Taps one map tile in many states and checks the single outcome of each tap. TapOutcome stands in
 * the scene as the menu router, error pop-up and way back to the nest, and its callbacks write
 * what was asked for into one string. Each table row puts a new record and a biome on the same
 * tile, clears that string, taps and compares.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "map/ClickHandler.h"
#include "map/MapWorld.h"

namespace myrmica {
namespace {

// What a tap led to: "menu NAME", "error N", "nest" or "".
class TapOutcome : public rt::Component, public MapMenuRouter, public ErrorPopUp, public NestReturn {
public:
    void OpenMenu(std::string_view name, Tile&) override { result = "menu " + std::string(name); }
    void OpenScoutingMenu() override { result = "menu scouting"; }
    // Left empty so that switching the button cannot overwrite the outcome of the tap.
    void ToggleBackToNestButton(bool) override {}
    void ShowErrorMessage(int type) override { result = "error " + std::to_string(type); }
    void ExecuteBackToNest() override { result = "nest"; }
    // Keeps the latest call only, and stays empty when a tap leads nowhere.
    std::string result;
};

TEST(ClickHandler, TapOpensWhatFitsTheTile) {
    struct Case {
        const char* what;
        TileState state;
        std::function<void(TileContent&)> edit;
        int biome;
        const char* result;
    };
    const auto none = [](TileContent&) {};
    const auto freezing = [](TileContent& c) { c.winterstate = WinterState::Freezing; };
    const auto frozen = [](TileContent& c) { c.winterstate = WinterState::Frozen; };
    // Neighbouring rows often differ in one field, to show what counts beside the state. Freezing
    // turns food from "menu harvest" into "error 17", yet a harvest under way can still be
    // cancelled, and three soldiers on a freezing enemy tile still open the fight menu.
    const Case cases[] = {
        {"unexplored", TileState::Undiscovered, none, 0, "menu explore"},
        {"unexplored water", TileState::Undiscovered, none, 11, "error 19"},
        {"unexplored freezing", TileState::Undiscovered, freezing, 0, "error 17"},
        {"frozen", TileState::HasFood, frozen, 0, "error 18"},
        {"rival nest seen", TileState::AINestrevealed, none, 0, "menu explore"},
        {"insects", TileState::HasEnemy, none, 0, "menu preparefight"},
        {"rival foragers", TileState::HasEnemy, [](TileContent& c) { c.aiHarvest = true; }, 0, "menu aifight"},
        {"enemy freezing", TileState::HasEnemy, freezing, 0, "error 17"},
        {"enemy freezing with soldiers", TileState::HasEnemy,
         [](TileContent& c) { c.winterstate = WinterState::Freezing, c.soldiersOnTile = 3; }, 0, "menu preparefight"},
        {"food", TileState::HasFood, none, 0, "menu harvest"},
        {"food freezing", TileState::HasFood, freezing, 0, "error 17"},
        {"harvest freezing", TileState::Harvesting, freezing, 0, "menu cancelHarvest"},
        {"exploring", TileState::Discovering, none, 0, "error 11"},
        {"emptied", TileState::Depleted, none, 0, "menu outpost"},
        {"emptied water", TileState::Depleted, none, 11, ""},
        {"emptied with rival workers", TileState::Depleted, [](TileContent& c) { c.aiWorkersOnTile = 4; }, 0, ""},
        {"emptied with rival soldiers", TileState::Depleted, [](TileContent& c) { c.aiSoldiersOnTile = 4; }, 0, "error 12"},
        {"outpost", TileState::Outpost, none, 0, "menu outpost"},
        {"outpost under attack", TileState::Outpost, [](TileContent& c) { c.aiSoldiersOnTile = 1; }, 0, ""},
        {"rival nest", TileState::AINestexplored, none, 0, "menu ainest"},
        {"attack under way", TileState::AINestFight, none, 0, "error 13"},
        {"capture", TileState::Capturing, none, 0, "error 14"},
        {"home", TileState::Home, none, 0, "nest"},
        {"building", TileState::OutpostConstruction, none, 0, "error 15"},
        {"returning", TileState::Returning, none, 0, ""},
    };
    testing::MapWorld w;
    TapOutcome& outcome = w.scene.CreateObject("Shell").AddComponent<TapOutcome>();
    for (const Case& c : cases) {
        Tile& t = w.At(5, 5);
        // A new record for each row keeps ants and winter states from carrying over.
        TileContent record;
        record.tileState = c.state;
        c.edit(record);
        t.SetContent(record);
        t.biomeNumber = c.biome;
        // Rows that expect "" need this: "emptied water" would otherwise still read "menu outpost"
        // from the row before.
        outcome.result.clear();
        t.clickHandler()->TileWasClicked();
        EXPECT_EQ(outcome.result, c.result) << c.what;
    }
    // The last row expects no outcome, so only the log shows that its tap reached the handler.
    EXPECT_TRUE(w.Logged("Clicked: 5 5 in state: Returning"));
}

} // namespace
} // namespace myrmica
