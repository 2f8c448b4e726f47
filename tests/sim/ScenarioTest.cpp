// Whole games played through the driver from the scripts in tests/fixtures/scenarios: the
// script's orders, then the end state the rules give for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Season.h"
#include "map/TileState.h"
#include "map/WinterState.h"
#include "nest/BuildCell.h"
#include "nest/RoomType.h"
#include "runtime/Mathf.h"
#include "support/ScenarioRun.h"

namespace myrmica::sim {
namespace {

using testsupport::ScenarioRun;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

const TileContent& TileAt(const SaveValues& save, int row, int column) { return save.tileList.at(static_cast<std::size_t>(17 * row + column)); }

// The capacity factor the nest's health gives.
double FactorOf(int health) { return health >= 67 ? 1.0 : health >= 34 ? 0.8 : health >= 11 ? 0.6 : 0.4; }
int Capped(double factor, int raw) { return rt::TruncToInt(factor * raw); }

// Three years of a colony with seed 5: a drone swarm in the first spring, a hibernation in
// the first winter, a second year played through every season on the food beside home, and
// a third year in which nothing is fetched any more while the drones' daughter colony forages
// beside home, until the colony is gone.
TEST(ScenarioTest, ColonyLivesThreeYearsAndStarves) {
    const ScenarioRun run("colony.txt", 5);
    // The only refusal is the end-of-turn panel's control pressed while the win screen lay
    // over it; the dead colony's next turn is refused by the game-over screen.
    EXPECT_EQ(run.played().status, 2);
    std::istringstream errLines(run.played().err);
    std::vector<std::string> refusals;
    for (std::string l; std::getline(errLines, l);) refusals.push_back(l);
    ASSERT_EQ(refusals.size(), 2u) << run.played().err;
    EXPECT_NE(refusals[0].find("refused: the winScreen panel is open over EventPanelHandler.endTurnButton"), std::string::npos);
    EXPECT_NE(refusals[1].find("refused: the gameOverScreen panel is open over ActionBar.nextTurnButton"), std::string::npos);
    ASSERT_EQ(run.saves().size(), 5u);
    ASSERT_EQ(run.uiCount(), 3u);

    // The swarm: released, then one stage a turn; ten drones reach the fourth stage with
    // this seed, which founds a colony. The founding turn carries no random event (the swarm
    // report replaces it), so its score is the doubled score plus the turn's 25.
    const std::size_t released = run.Find("message: Released Drones");
    ASSERT_LT(released, run.log().size());
    std::size_t at = released;
    for (int stage = 0; stage < 4; ++stage) {
        const std::size_t turn = run.Find("message: Turn: ", at + 1);
        at = run.Find("message: Drones are leaving dStage: " + std::to_string(stage), at + 1);
        ASSERT_LT(at, run.log().size()) << stage;
        EXPECT_LT(turn, at) << "stage " << stage << " runs in the next turn";
        EXPECT_LT(at, run.Find("message: Turn: ", turn + 1)) << "stage " << stage << " and no more in that turn";
    }
    const PlayerColony& beforeFounding = run.saves()[0].playerColony;
    const PlayerColony& founded = run.saves()[1].playerColony;
    EXPECT_TRUE(beforeFounding.dronesLeaving);
    EXPECT_EQ(beforeFounding.droneStages, 3);
    EXPECT_FALSE(run.saves()[0].gameWon);
    EXPECT_TRUE(run.saves()[1].gameWon);
    EXPECT_FALSE(founded.dronesLeaving);
    EXPECT_EQ(founded.drones, 0);
    EXPECT_EQ(founded.droneStages, 0);
    EXPECT_EQ(founded.score, 2 * beforeFounding.score + 25);
    EXPECT_TRUE(run.Control(0, "GUILink.winScreen").shown);
    EXPECT_EQ(run.Control(0, "EventPanelHandler.eventDescribtion").text,
              "EventPanelDrones/DroneStage: 4/4: EventPanelDrones/YourDronesSurvivedAndstartedanest");

    // The hibernation is planned in early winter: the next-turn control says so.
    const PlayerColony& winter = run.saves()[2].playerColony;
    ASSERT_EQ(winter.seasons.at(static_cast<std::size_t>(winter.turn)), Season::EarlyWinter);
    EXPECT_EQ(run.Where(1, "panel"), "NestMaintenance");
    EXPECT_EQ(run.Control(1, "GUILink.NM_HibernateButton").text, "Button/Planned");
    EXPECT_EQ(run.Control(1, "GUILink.nextTurnButtonText").text, "Button/Hibernate");
    EXPECT_FALSE(run.Control(1, "GUILink.winScreen").shown) << "the win screen was closed";

    // The hibernating turn jumps to the year's end: no feeding, no event, no map turn. Only
    // the year-end trimming to the nest's capacities (computed with the factor of the health
    // before the turn), a third of the nest's health and the turn's 25 points.
    for (const TileContent& tile : run.saves()[2].tileList)
        ASSERT_EQ(tile.workersOnTile + tile.soldiersOnTile, 0) << "nobody is out to freeze";
    const PlayerColony& spring = run.saves()[3].playerColony;
    const double f = winter.nestHealthFactor;
    const int workerCap = std::max(0, Capped(f, winter.workerMax - winter.deadWorkerAnts));
    const int excess = std::max(0, winter.workerAnts - workerCap);
    EXPECT_GT(excess, 0) << "the start's 45 workers are more than the nest holds";
    EXPECT_EQ(spring.workerAnts, winter.workerAnts - excess);
    EXPECT_EQ(spring.deadWorkerAnts, winter.deadWorkerAnts + excess);
    EXPECT_TRUE(run.Logged("message: Workers killed from nest size: " + std::to_string(excess)));
    EXPECT_EQ(spring.foodCarbon, std::min(winter.foodCarbon, Capped(f, winter.carbonMax)));
    EXPECT_EQ(spring.foodProtein, std::min(winter.foodProtein, Capped(f, winter.proteinMax)));
    EXPECT_EQ(spring.constructionMaterial, std::min(winter.constructionMaterial, Capped(f, winter.constructionMaterialMax)));
    EXPECT_LT(spring.foodProtein, winter.foodProtein) << "the protein store was above its capacity";
    const int health = winter.nestHealth - rt::RoundToInt(winter.nestHealth * 0.33);
    EXPECT_EQ(spring.nestHealth, health);
    EXPECT_EQ(spring.nestHealthFactor, FactorOf(health));
    EXPECT_EQ(spring.score, winter.score + 25);
    EXPECT_EQ(spring.turn, 0);
    EXPECT_EQ(spring.yearCounter, winter.yearCounter + 1);
    EXPECT_FALSE(spring.NM_hibernate) << "a hibernation lasts one turn";
    EXPECT_EQ(Count(run.log(), "message: Enabled Hibernation"), 1);
    EXPECT_EQ(Count(run.log(), "message: Disabled Hibernation"), 1);

    // Every season of the year has been played: each "Turn: i/n Year: y" line ends season i
    // of the calendar that the log drew for year y.
    std::vector<std::vector<std::string>> calendars;
    std::set<std::string> played;
    for (const std::string& line : run.log()) {
        const auto words = Words(line);
        if (line.starts_with("message: Year length: ")) calendars.emplace_back(words.begin() + 4, words.end());
        if (!line.starts_with("message: Turn: ")) continue;
        const std::string position = words[2]; // "i/n"
        const std::size_t i = std::stoul(position.substr(0, position.find('/')));
        const std::size_t year = std::stoul(words[4]);
        ASSERT_LT(year, calendars.size()) << line;
        ASSERT_LT(i, calendars[year].size()) << line;
        played.insert(calendars[year][i]);
    }
    EXPECT_EQ(played.size(), static_cast<std::size_t>(kSeasonCount));

    // The year ends trimmed the workers to the nest's size, the two seen above among them.
    EXPECT_GE(Count(run.log(), "message: Workers killed from nest size: "), 2);

    // The founded colony is a daughter of the drones on one of the tiles round home, known to
    // the player from the start.
    const rt::serial::JsonNode& daughters = run.saves()[1].activeAI.root();
    ASSERT_EQ(daughters.Size(), 1u);
    const rt::serial::JsonNode& daughter = daughters.Element(0);
    EXPECT_EQ(daughter.MemberValue(0).Text(), "2000");
    EXPECT_EQ(daughter.MemberValue(1).Text(), "Drone");
    const int x = std::stoi(std::string(daughter.MemberValue(3).Text())), y = std::stoi(std::string(daughter.MemberValue(4).Text()));
    EXPECT_EQ(TileAt(run.saves()[1], y, x).tileState, TileState::AINestexplored);
    EXPECT_EQ(TileAt(run.saves()[1], y, x).aiID, 2000);

    // The last years: with nothing fetched and the daughter colony foraging the crumbs beside
    // home, the colony dwindles; when its last worker is gone the game ends by loneliness, and
    // the save is gone.
    const std::size_t gameOver = run.Find("message: GameOver, Reason: ");
    ASSERT_LT(gameOver, run.log().size());
    EXPECT_EQ(run.log()[gameOver], "message: GameOver, Reason: 2");
    EXPECT_EQ(Count(run.log(), "GameOver, Reason"), 1);
    const PlayerColony& dead = run.saves()[4].playerColony;
    EXPECT_EQ(dead.workerAnts, 0);
    EXPECT_EQ(dead.soldierAnts, 0);
    EXPECT_TRUE(run.Control(2, "GUILink.gameOverScreen").shown);
    EXPECT_EQ(run.Control(2, "EndScreenView.gameOverTitle").text, "GameOver/Lonliness4 GameOver/years");
    EXPECT_TRUE(run.Control(2, "EndScreenView.menuButton").interactable);
    const auto files = run.folder().Files();
    EXPECT_EQ(std::count(files.begin(), files.end(), "ant.nest"), 0) << "the dead colony's save is deleted";

    // The same script and seed play the same game.
    const ScenarioRun again("colony.txt", 5);
    EXPECT_EQ(again.played().out, run.played().out);
    EXPECT_EQ(again.played().err, run.played().err);
}



// Two fights with seed 5, ordered on one turn and fought on the next: five soldiers of
// strength 50 against one bug of difficulty 189 (share 250/439, about 0.57: a victory,
// watched to its end), and five against four bugs of 187 (share 250/998, about 0.25: a
// defeat, fled a second into the fight).
TEST(ScenarioTest, FightsAgainstInsects) {
    const ScenarioRun run("fight.txt", 5);
    EXPECT_EQ(run.played().status, 0) << run.played().err;
    ASSERT_EQ(run.saves().size(), 5u);
    ASSERT_EQ(run.uiCount(), 5u);

    // The preparation menus: the band of the share, plus only while ten soldiers are home.
    EXPECT_EQ(run.Control(0, "FightPopUp.kill_textchanceOfWinning").text, "<color=green>Description/LikelyVictory</color>");
    EXPECT_TRUE(run.Control(0, "FightPopUp.plusButton").interactable) << "twelve soldiers at home";
    EXPECT_EQ(run.Control(1, "FightPopUp.kill_textchanceOfWinning").text, "<color=red>Description/SureDefeat</color>");
    EXPECT_FALSE(run.Control(1, "FightPopUp.plusButton").interactable) << "seven soldiers at home";

    // Sent: the soldiers leave at once and the tiles wait a turn.
    const SaveValues& sent = run.saves()[0];
    EXPECT_EQ(sent.playerColony.soldierAnts, 12 - 5 - 5);
    for (const auto& [row, column] : {std::pair{15, 9}, std::pair{14, 8}}) {
        EXPECT_EQ(TileAt(sent, row, column).tileState, TileState::Fighting);
        EXPECT_EQ(TileAt(sent, row, column).soldiersOnTile, 5);
        EXPECT_EQ(TileAt(run.saves()[1], row, column).tileState, TileState::HasEnemy) << "ready to fight";
        EXPECT_TRUE(TileAt(run.saves()[1], row, column).isDone);
    }

    // The single bug: a victory watched to its end. Survivors (int)((0.57 + r) * 5) with r
    // from -0.1 to 0.1 are 2 or 3; the insect is gone and the victory is booked at once.
    EXPECT_EQ(run.Control(2, "LiveFightPopUp.sliderText").text, "Ready to start");
    EXPECT_EQ(run.Control(2, "LiveFightPopUp.enemyFighting").text, "1");
    EXPECT_EQ(run.Control(3, "LiveFightPopUp.sliderText").text, "<color=green>Victory</color>");
    EXPECT_EQ(run.Control(3, "LiveFightPopUp.foodGainedDescribtion").text, "75 Fight/ProteinsGained");
    EXPECT_EQ(run.Control(3, "LiveFightPopUp.enemyFighting").text, "0");
    const std::string survivorsText = run.Control(3, "LiveFightPopUp.soldiersFighting").text;
    ASSERT_TRUE(survivorsText == "2" || survivorsText == "3") << survivorsText;
    const int survivors = std::stoi(survivorsText);
    EXPECT_EQ(run.Control(3, "LiveFightPopUp.soldiersLost").text, std::to_string(5 - survivors) + " Tile/SoldiersDied");
    const TileContent& fought = TileAt(run.saves()[2], 15, 9);
    EXPECT_TRUE(fought.isDone);
    EXPECT_FALSE(fought.tileHasEnemy);
    EXPECT_EQ(fought.tileEnemyCount, 0);
    EXPECT_EQ(fought.tileEnemyDifficulty, 0) << "189 a bug times none left";
    EXPECT_EQ(fought.soldiersOnTile, 5) << "the soldiers come home when the screen closes";

    // Closed: the dead become corpses, the survivors come home with the bug's 75 protein,
    // the score gains 50, and the tile gets new loot.
    const PlayerColony& ready = run.saves()[1].playerColony;
    const PlayerColony& won = run.saves()[3].playerColony;
    EXPECT_EQ(won.soldierAnts, ready.soldierAnts + survivors);
    EXPECT_EQ(won.deadSoldierAnts, ready.deadSoldierAnts + 5 - survivors);
    EXPECT_EQ(won.foodProtein, ready.foodProtein + 75);
    EXPECT_EQ(won.foodCarbon, ready.foodCarbon) << "a bug holds no carbohydrate";
    EXPECT_EQ(won.score, ready.score + 50);
    const TileContent& looted = TileAt(run.saves()[3], 15, 9);
    EXPECT_TRUE(looted.liberated);
    EXPECT_FALSE(looted.isDone);
    EXPECT_EQ(looted.soldiersOnTile, 0);
    EXPECT_EQ(looted.proteine, 0);
    // This seed draws the mushroom loot: 20 carbohydrate under mushrooms, no enemy.
    EXPECT_TRUE(looted.tileHasMushroom);
    EXPECT_EQ(looted.chd, 20);
    EXPECT_EQ(looted.tileEnemyDifficulty, 1);
    EXPECT_EQ(looted.tileState, TileState::HasFood);

    // The four bugs: fled about a tenth into the fight (a second after the start, of which
    // the opening takes 0.6 s). Whatever the draw, 5 - (int)Lerp(5, 0 or 1, ~0.1) = 1 soldier
    // is lost and (int)Lerp(4, 2, ~0.1) = 3 bugs are left, each of 187 / 4 = 46.
    EXPECT_EQ(run.Control(4, "LiveFightPopUp.sliderText").text, "<color=orange>Fled</color>");
    EXPECT_EQ(run.Control(4, "LiveFightPopUp.soldiersLost").text, "1 Tile/SoldiersDied");
    EXPECT_EQ(run.Control(4, "LiveFightPopUp.enemyFighting").text, "3");
    EXPECT_FALSE(run.Control(4, "LiveFightPopUp.fleeButton").shown);
    const PlayerColony& fled = run.saves()[4].playerColony;
    EXPECT_EQ(fled.soldierAnts, won.soldierAnts + 4);
    EXPECT_EQ(fled.deadSoldierAnts, won.deadSoldierAnts + 1);
    EXPECT_EQ(fled.foodProtein, won.foodProtein);
    EXPECT_EQ(fled.score, won.score) << "no reward for fleeing";
    const TileContent& kept = TileAt(run.saves()[4], 14, 8);
    EXPECT_EQ(kept.tileState, TileState::HasEnemy) << "the bugs keep the tile; a new fight can be prepared";
    EXPECT_FALSE(kept.isDone);
    EXPECT_TRUE(kept.tileHasEnemy);
    EXPECT_EQ(kept.tileEnemyCount, 3);
    EXPECT_EQ(kept.tileEnemyDifficulty, 46 * 3);
    EXPECT_EQ(kept.proteine, 75);
    EXPECT_EQ(kept.soldiersOnTile, 0);

    // A fight fled after a given time is the same fight every time.
    const ScenarioRun again("fight.txt", 5);
    EXPECT_EQ(again.played().out, run.played().out);
}


// A year on the map with seed 5: exploring and harvesting beside home, scouting, an outpost
// built on the harvested fruit tile, upgraded, fetched from and dismantled, ten harvesters
// frozen on walnuts five steps out, and the map reset at the year's end.
TEST(ScenarioTest, MapYear) {
    const ScenarioRun run("map.txt", 5);
    EXPECT_EQ(run.played().status, 0) << run.played().err;
    ASSERT_EQ(run.saves().size(), 8u);
    ASSERT_EQ(run.uiCount(), 5u);

    // The last turn's map news stands in the event feed, one entry per tile event.
    EXPECT_EQ(run.Where(4, "screen"), "map");
    EXPECT_TRUE(run.Control(4, "MapEventHandler.activeEvents[0]").shown);
    EXPECT_TRUE(run.Control(4, "MapEventHandler.activeEvents[0]").text.starts_with("MapEventMenu/"));
    const auto tile = [&](std::size_t save, int row, int column) -> const TileContent& { return TileAt(run.saves()[save], row, column); };

    // Turn 2: the fruit tile (10 carbohydrate) and the raspberries are harvested by ten
    // workers each; five scouts left home from the scout room's control.
    EXPECT_TRUE(run.saves()[0].playerColony.scoutRoom);
    EXPECT_EQ(run.Where(0, "popup"), "ScoutPopUp");
    EXPECT_EQ(run.Control(0, "ScoutPopUp.sendWorkersButton").text, "Button/Send");
    EXPECT_EQ(tile(0, 17, 8).tileState, TileState::Harvesting);
    EXPECT_EQ(tile(0, 20, 8).tileState, TileState::Discovering);

    // Turn 3: ten workers took the fruit tile's 10 at once: it is Depleted and scores 25.
    // The scouts marked one hidden tile.
    EXPECT_EQ(tile(1, 17, 8).tileState, TileState::Depleted);
    EXPECT_TRUE(tile(1, 17, 8).isEmpty);
    EXPECT_EQ(tile(1, 16, 8).chd, 60 - 10) << "ten raspberries a turn";
    EXPECT_EQ(tile(1, 20, 8).tileState, TileState::HasFood) << "explored far out, in spring: all 50 protein";
    EXPECT_EQ(tile(1, 20, 8).proteine, 50);
    int scouted = 0;
    for (const TileContent& t : run.saves()[1].tileList)
        if (t.scouted > 0) {
            ++scouted;
            EXPECT_EQ(t.tileState, TileState::Forbidden) << "scouts mark a hidden tile";
        }
    EXPECT_EQ(scouted, 1);

    // The outpost: 10 workers and 50 material, three turns of building; the upgrade costs
    // 10 and 10 and raises the carbohydrate rate from 3 to 4.
    EXPECT_EQ(run.Control(1, "OutpostPopUp.constructButton").text, "Button/BuildOutpost");
    EXPECT_EQ(run.saves()[2].playerColony.constructionMaterial, run.saves()[1].playerColony.constructionMaterial - 50);
    EXPECT_EQ(tile(2, 17, 8).tileState, TileState::Outpost);
    EXPECT_EQ(tile(2, 17, 8).outpostConstructionTimer, -1);
    EXPECT_EQ(tile(3, 17, 8).tileState, TileState::Outpost) << "an upgrade takes one turn";
    EXPECT_EQ(tile(3, 17, 8).op_chdHarvestLvl, 4);
    EXPECT_EQ(run.saves()[3].playerColony.constructionMaterial, run.saves()[2].playerColony.constructionMaterial - 10);

    // Turn 10: the third turn after the upgrade gathered 4 carbohydrate and 3 protein from the
    // tiles around; one worker is chosen to fetch them (one unit a turn).
    EXPECT_EQ(tile(4, 17, 8).chd, 4);
    EXPECT_EQ(tile(4, 17, 8).proteine, 3);
    EXPECT_EQ(run.Control(2, "OutpostPopUp.collectButton").text, "Button/Collect");
    EXPECT_EQ(run.Where(3, "popup"), "OutpostHarvestPopUp") << "the chooser lies over the outpost card";
    EXPECT_FALSE(run.Control(3, "HarvestPopup.minusButton").interactable) << "down to one worker";
    EXPECT_EQ(tile(5, 17, 8).chd, 3);
    EXPECT_EQ(tile(5, 17, 8).workersOnTile, 1);
    EXPECT_TRUE(tile(5, 17, 8).harvesting);

    // Dismantled while its worker fetches: next turn the outpost is gone, the store with it,
    // and the worker comes home once.
    const PlayerColony& fetching = run.saves()[5].playerColony;
    const PlayerColony& dismantled = run.saves()[6].playerColony;
    EXPECT_EQ(tile(6, 17, 8).tileState, TileState::Depleted);
    EXPECT_EQ(tile(6, 17, 8).workersOnTile, 0);
    EXPECT_EQ(tile(6, 17, 8).chd + tile(6, 17, 8).proteine, 0);
    EXPECT_EQ(tile(6, 17, 8).op_CHDlvl, 0) << "its rates are reset";
    EXPECT_EQ(dismantled.score, fetching.score + 25) << "only the turn's points: the store was not harvested";

    // The walnuts, five steps out: winter's range (beyond 4) reached them in turn 11, which
    // warned; turn 12 froze the tile with its ten harvesters.
    EXPECT_EQ(tile(5, 20, 8).winterstate, WinterState::Freezing);
    EXPECT_EQ(tile(5, 20, 8).workersOnTile, 10);
    EXPECT_EQ(tile(6, 20, 8).winterstate, WinterState::Frozen);
    EXPECT_EQ(tile(6, 20, 8).workersOnTile, 0);
    EXPECT_EQ(tile(6, 20, 8).tileState, TileState::HasFood) << "a frozen harvest is no harvest any more";
    EXPECT_EQ(dismantled.deadWorkerAnts, fetching.deadWorkerAnts + 10);
    EXPECT_TRUE(run.Logged("message: Frozen workers: 10"));

    // The year's end: nothing stays frozen or emptied; the frozen and emptied tiles are
    // hidden with fresh content (those beside home shown again), explored tiles keep theirs.
    const SaveValues& spring = run.saves()[7];
    EXPECT_EQ(spring.playerColony.yearCounter, 1);
    for (const TileContent& t : spring.tileList) {
        EXPECT_EQ(t.winterstate, WinterState::None);
        EXPECT_NE(t.tileState, TileState::Depleted);
        EXPECT_EQ(t.scouted, 0);
        EXPECT_EQ(t.workersOnTile, 0);
    }
    EXPECT_EQ(tile(7, 17, 8).tileState, TileState::Undiscovered) << "beside home: shown again, fresh";
    EXPECT_EQ(tile(7, 20, 8).tileState, TileState::Undiscovered) << "beside the bugs' tile, which is shown again";
    EXPECT_EQ(tile(7, 20, 8).proteine, 50) << "fresh walnuts";
    EXPECT_EQ(tile(7, 13, 8).tileState, TileState::HasFood) << "the walnuts beside home were never fetched";
    EXPECT_EQ(tile(7, 13, 8).proteine, tile(6, 13, 8).proteine);
    EXPECT_EQ(tile(7, 19, 8).tileState, TileState::HasEnemy);
}


// What a room takes when it is started, in the colony's stores.
struct Goods {
    int material = 0, workers = 0, mushrooms = 0, lice = 0, soldiers = 0, carbohydrate = 0, protein = 0;
    bool operator==(const Goods&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Goods& g) {
    return out << "{material " << g.material << ", workers " << g.workers << ", mushrooms " << g.mushrooms << ", lice " << g.lice
               << ", soldiers " << g.soldiers << ", carbohydrate " << g.carbohydrate << ", protein " << g.protein << "}";
}
Goods Spent(const PlayerColony& was, const PlayerColony& now) {
    return {.material = was.constructionMaterial - now.constructionMaterial,
            .workers = was.workerAnts - now.workerAnts,
            .mushrooms = was.mushroom - now.mushroom,
            .lice = was.lice - now.lice,
            .soldiers = was.soldierAnts - now.soldierAnts,
            .carbohydrate = was.foodCarbon - now.foodCarbon,
            .protein = was.foodProtein - now.foodProtein};
}

// The nest's raw capacities.
struct Caps {
    int workers = 0, soldiers = 0, protein = 0, carbohydrate = 0, material = 0;
    bool operator==(const Caps&) const = default;
    Caps& operator+=(const Caps& o) {
        workers += o.workers;
        soldiers += o.soldiers;
        protein += o.protein;
        carbohydrate += o.carbohydrate;
        material += o.material;
        return *this;
    }
};
std::ostream& operator<<(std::ostream& out, const Caps& c) {
    return out << "{workers " << c.workers << ", soldiers " << c.soldiers << ", protein " << c.protein << ", carbohydrate "
               << c.carbohydrate << ", material " << c.material << "}";
}
Caps CapsOf(const PlayerColony& c) { return {c.workerMax, c.soldierMax, c.proteinMax, c.carbonMax, c.constructionMaterialMax}; }

// Each kind the build panel offers: its price, the builders that come back when it is
// finished (of the ten it took) and the capacities it adds.
struct RoomRule {
    RoomType kind;
    Goods cost;
    int buildersBack;
    Caps raise;
};
const RoomRule kRoomRules[] = {
    {RoomType::workerbarracks, {.material = 10, .workers = 10}, 10, {.workers = 50}},
    {RoomType::soldierbarracks, {.material = 10, .workers = 10}, 10, {.soldiers = 30}},
    {RoomType::foodstorage, {.material = 10, .workers = 10}, 10, {.protein = 100, .carbohydrate = 100}},
    {RoomType::materialstorage, {.material = 10, .workers = 10}, 10, {.material = 20}},
    {RoomType::dronebarracks, {.material = 40, .workers = 10}, 10, {}},
    {RoomType::nursery, {.material = 20, .workers = 10, .carbohydrate = 20, .protein = 20}, 10, {}},
    {RoomType::mushroomfarm, {.material = 30, .workers = 10, .mushrooms = 5}, 5, {}},
    {RoomType::licefarm, {.material = 30, .workers = 10, .lice = 5}, 5, {}},
    {RoomType::cemetery, {.material = 10, .workers = 10}, 5, {}},
    {RoomType::maintenance, {.material = 10, .workers = 10}, 5, {}},
    {RoomType::guardpost, {.material = 20, .workers = 10, .soldiers = 5}, 10, {}},
    {RoomType::scouts, {.material = 20, .workers = 10}, 5, {}},
};
const RoomRule& RuleOf(RoomType kind) {
    return *std::find_if(std::begin(kRoomRules), std::end(kRoomRules), [&](const RoomRule& r) { return r.kind == kind; });
}

int Placed(const SaveValues& save, RoomType kind) {
    return static_cast<int>(std::count_if(save.MBs.begin(), save.MBs.end(), [&](const BuildCell& c) { return !c.isObstacle && c.roomType == kind; }));
}
int Running(const SaveValues& save) {
    return static_cast<int>(std::count_if(save.roomsWithCounter.begin(), save.roomsWithCounter.end(),
                                          [](const BuildCell& c) { return c.turnsUntilFinished > 0; }));
}
int WorkersOnMap(const SaveValues& save) {
    int n = 0;
    for (const TileContent& t : save.tileList) n += t.workersOnTile;
    return n;
}
bool AntsOnMap(const SaveValues& save) {
    return std::any_of(save.tileList.begin(), save.tileList.end(), [](const TileContent& t) { return t.workersOnTile + t.soldiersOnTile > 0; });
}
// Tiles harvested empty between two dumps.
int Cleared(const SaveValues& was, const SaveValues& now) {
    int n = 0;
    for (std::size_t i = 0; i < was.tileList.size(); ++i)
        n += was.tileList[i].tileState == TileState::Harvesting && now.tileList[i].tileState == TileState::Depleted;
    return n;
}

// The carbohydrate a quiet turn leaves (nobody on the map): the lice farms' work, the queen's
// 1, 0.33 for each worker and 0.35 for each soldier counted down in single precision, then
// 5 for each construction.
int CarbohydrateAfter(const PlayerColony& c, int liceFarms, int constructions) {
    float budget = static_cast<float>(c.foodCarbon + 6 * liceFarms - 1);
    for (int i = 0; i < c.workerAnts; ++i) budget -= 0.33f;
    float left = static_cast<float>(rt::TruncToInt(budget));
    for (int i = 0; i < c.soldierAnts; ++i) left -= 0.35f;
    int carbohydrate = rt::TruncToInt(left);
    for (int i = 0; i < constructions; ++i) carbohydrate = carbohydrate >= 5 ? carbohydrate - 5 : 0;
    return carbohydrate;
}

// The random event of each turn, by year and turn, from the "Saw Event" lines.
std::map<std::pair<int, int>, int> EventsByTurn(const std::vector<std::string>& log) {
    std::map<std::pair<int, int>, int> events;
    std::pair<int, int> at{-1, -1};
    for (const std::string& line : log) {
        const auto words = Words(line);
        if (line.starts_with("message: Turn: ")) at = {std::stoi(words[4]), std::stoi(words[2])};
        if (line.starts_with("message: Saw Event: ")) events[at] = std::stoi(words[3]);
    }
    return events;
}

// One room of every kind, built with seed 30333 in 21 turns. The script dumps the save before
// and after every turn and after every room started or egg laid on its own, so that each pair
// of neighbouring dumps shows one order or one turn; the rules give each pair's difference.
TEST(ScenarioTest, NestBuildsEveryKind) {
    const ScenarioRun run("nest.txt", 30333);
    EXPECT_EQ(run.played().status, 0) << run.played().err;
    const std::vector<SaveValues>& saves = run.saves();
    ASSERT_GT(saves.size(), 2u);
    EXPECT_EQ(saves.front().playerColony.lice + saves.front().playerColony.mushroom, 0) << "a new colony has neither";
    const auto events = EventsByTurn(run.log());

    std::set<RoomType> started, finished, workSeen;
    std::set<bool> eggsLaidWithNursery;
    for (std::size_t i = 1; i < saves.size(); ++i) {
        const SaveValues& was = saves[i - 1];
        const SaveValues& now = saves[i];
        const PlayerColony& a = was.playerColony;
        const PlayerColony& b = now.playerColony;
        SCOPED_TRACE("dump " + std::to_string(i) + ", year " + std::to_string(a.yearCounter) + " turn " + std::to_string(a.turn));

        if (a.turn == b.turn && a.yearCounter == b.yearCounter) {
            if (now.roomsWithCounter.size() == was.roomsWithCounter.size() + 1) {
                // A room started: its price paid at once, its turns set by the rooms before it.
                const BuildCell& site = now.roomsWithCounter.back();
                SCOPED_TRACE(RoomTypeName(site.roomType));
                EXPECT_EQ(Spent(a, b), RuleOf(site.roomType).cost);
                EXPECT_EQ(site.turnsUntilFinished, was.roomCounter + 2);
                EXPECT_EQ(now.roomCounter, was.roomCounter + 1);
                started.insert(site.roomType);
            } else if (now.eggline.size() == was.eggline.size() + 1) {
                const bool nursery = Placed(was, RoomType::nursery) > 0;
                EXPECT_EQ(a.foodProtein - b.foodProtein, nursery ? 2 : 4);
                EXPECT_EQ(b.score, a.score + 2);
                eggsLaidWithNursery.insert(nursery);
            }
            continue;
        }
        const bool yearEnd = b.yearCounter == a.yearCounter + 1;
        ASSERT_TRUE(yearEnd ? b.turn == 0 && a.turn + 1 == static_cast<int>(a.seasons.size()) : b.turn == a.turn + 1)
            << "the dumps are a turn apart";

        // Constructions count down; those at 1 are placed, with their completion effect.
        ASSERT_EQ(now.roomsWithCounter.size(), was.roomsWithCounter.size());
        Caps caps = CapsOf(a);
        int buildersBack = 0, rooms = 0;
        bool scouts = a.scoutRoom;
        for (std::size_t k = 0; k < was.roomsWithCounter.size(); ++k) {
            const BuildCell& site = was.roomsWithCounter[k];
            EXPECT_EQ(now.roomsWithCounter[k].turnsUntilFinished, std::max(site.turnsUntilFinished - 1, 0));
            if (site.turnsUntilFinished != 1) continue;
            EXPECT_TRUE(std::any_of(now.MBs.begin(), now.MBs.end(), [&](const BuildCell& c) { return c.name == site.name && c.roomType == site.roomType; }))
                << RoomTypeName(site.roomType) << " is placed on " << site.name;
            caps += RuleOf(site.roomType).raise;
            buildersBack += RuleOf(site.roomType).buildersBack;
            scouts = scouts || site.roomType == RoomType::scouts;
            ++rooms;
            finished.insert(site.roomType);
        }
        EXPECT_EQ(CapsOf(b), caps);
        EXPECT_EQ(b.scoutRoom, scouts);
        // Workers back from the map join those at home (cut to the nest's size at the year's
        // end), then the builders come back.
        int home = a.workerAnts;
        if (yearEnd) home = std::min(home, Capped(a.nestHealthFactor, std::max(0, a.workerMax - a.deadWorkerAnts)));
        EXPECT_EQ(b.workerAnts, home + WorkersOnMap(was) - WorkersOnMap(now) + buildersBack);
        EXPECT_EQ(b.score, a.score + 25 + 25 * rooms + 25 * Cleared(was, now));

        // The placed rooms' work, where this turn's random event leaves the value alone (the
        // events that repair the nest, clear worker corpses, bring protein or carbohydrate).
        const int event = events.at({a.yearCounter, a.turn});
        constexpr int kRepaired = 32, kCorpsesCleared = 2, kProteinFound = 3, kCarbohydrateFound = 5;
        const int cemeteries = Placed(was, RoomType::cemetery), maintenance = Placed(was, RoomType::maintenance);
        const int mushroomFarms = Placed(was, RoomType::mushroomfarm), liceFarms = Placed(was, RoomType::licefarm);
        if (event != kRepaired) {
            EXPECT_EQ(b.nestHealth, std::clamp(a.nestHealth - 1 + maintenance, 0, 100));
            if (maintenance > 0 && a.nestHealth < 100) workSeen.insert(RoomType::maintenance);
        }
        if (yearEnd) continue; // the year's end cuts the stores to their capacities
        EXPECT_EQ(b.deadSoldierAnts, std::max(0, a.deadSoldierAnts - 2 * cemeteries));
        if (event != kCorpsesCleared) {
            EXPECT_EQ(b.deadWorkerAnts, std::max(0, a.deadWorkerAnts - 2 * cemeteries));
        }
        if (cemeteries > 0 && a.deadSoldierAnts >= 2 && a.deadWorkerAnts >= 2) workSeen.insert(RoomType::cemetery);
        if (event != kProteinFound) {
            EXPECT_EQ(b.foodProtein, a.foodProtein + 4 * mushroomFarms - 2 * b.larva) << "the farms feed, the larvae eat";
            if (mushroomFarms > 0) workSeen.insert(RoomType::mushroomfarm);
        }
        if (event != kCarbohydrateFound && !AntsOnMap(was) && !AntsOnMap(now)) {
            EXPECT_EQ(b.foodCarbon, CarbohydrateAfter(a, liceFarms, Running(was)));
            if (liceFarms > 0) workSeen.insert(RoomType::licefarm);
        }
    }

    std::set<RoomType> every;
    for (const RoomRule& rule : kRoomRules) every.insert(rule.kind);
    EXPECT_EQ(started, every);
    EXPECT_EQ(finished, every);
    EXPECT_EQ(workSeen, (std::set<RoomType>{RoomType::cemetery, RoomType::maintenance, RoomType::mushroomfarm, RoomType::licefarm}));
    EXPECT_EQ(eggsLaidWithNursery, (std::set<bool>{false, true}));

    // The hatch controls: none at the start, the soldiers' once the soldier barracks stands,
    // the drones' once the drone barracks stands.
    ASSERT_EQ(run.uiCount(), 3u);
    const std::pair<const char*, std::array<bool, 3>> kShown[] = {
        {"GUILink.hatchSoldiersButton", {false, true, true}},
        {"GUILink.hatchDroneButton", {false, false, true}},
        {"GUILink.releaseDroneButton", {false, false, true}},
    };
    for (const auto& [control, shown] : kShown)
        for (std::size_t ui = 0; ui < shown.size(); ++ui) EXPECT_EQ(run.Control(ui, control).shown, shown[ui]) << control << " in dump " << ui;
}

} // namespace
} // namespace myrmica::sim
