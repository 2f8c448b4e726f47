/*
 * Pins down how a tile's content follows from its biome name, a random draw and the year. The
 * expected values stand in two tables, and Replay repeats the constructor's draws from the same
 * seed, so a test knows which row, insect count and strength to expect. The order and ranges of
 * the draws are therefore part of what is tested: an extra draw early in the constructor would
 * shift the later ones. The last tests hold the default record and the stored field list in place.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "map/TileContent.h"
#include "runtime/Random.h"

namespace myrmica {
namespace {

// What one content row gives: insectFactor 0 means no insects.
struct Row {
    const char* biome;
    // Both ends are included. A biome's rows together cover 1 to 10 without gaps or overlaps, so
    // each draw picks exactly one row.
    int firstDraw, lastDraw;
    const char* name;
    // Amounts at a year factor of 1. Only chd grows with the years: Sweets give 120 at first and
    // 360 in year 15, where the factor is 3.
    int chd, prot, mat;
    // Multiplies the drawn base strength of 100 to 299, so a spider at 3 comes out between 300 and
    // 897.
    int insectFactor;
    // Lice bring a fixed group of 3 at strength 100, yet they do not set tileHasEnemy.
    bool lice, mushroom;
};

// When a range is changed, keep its biome's rows complete. The test only looks at draws inside a
// row's own range, so a gap would leave a draw unchecked without any failure.
constexpr Row kRows[] = {
    {"forest", 1, 4, "Material", 0, 0, 10, 0, false, false},
    {"forest", 5, 7, "Fruits", 40, 0, 0, 0, false, false},
    {"forest", 8, 10, "Spider!", 0, 150, 0, 3, false, false},
    {"forest2", 1, 4, "Material", 0, 0, 30, 0, false, false},
    {"forest2", 5, 6, "Almonds", 0, 30, 0, 0, false, false},
    {"forest2", 7, 9, "Walnuts", 0, 50, 0, 0, false, false},
    {"forest2", 10, 10, "Caterpillar!", 0, 75, 0, 1, false, false},
    {"forest3", 1, 3, "Material", 0, 0, 20, 0, false, false},
    {"forest3", 4, 6, "Honey", 100, 0, 0, 0, false, false},
    {"forest3", 7, 10, "Bee!", 0, 100, 0, 2, false, false},
    {"grass", 1, 1, "Lice", 0, 0, 0, 0, true, false},
    {"grass", 2, 4, "Honeydew", 60, 0, 0, 0, false, false},
    {"grass", 5, 7, "Dead Bird", 0, 100, 0, 0, false, false},
    {"grass", 8, 10, "Butterfly!", 0, 100, 0, 2, false, false},
    {"grass2", 1, 4, "Raspberries", 60, 0, 0, 0, false, false},
    {"grass2", 5, 7, "Ladybug!", 0, 100, 0, 2, false, false},
    {"grass2", 8, 10, "Grasshopper!", 0, 75, 0, 1, false, false},
    {"grass3", 1, 1, "Lice", 0, 0, 0, 0, true, false},
    {"grass3", 2, 4, "Gooseberry", 50, 0, 0, 0, false, false},
    {"grass3", 5, 7, "Cashews", 0, 100, 0, 0, false, false},
    {"grass3", 8, 10, "Mantis!", 0, 150, 0, 3, false, false},
    {"mountain", 1, 1, "Mushrooms", 60, 0, 0, 0, false, true},
    {"mountain", 2, 4, "Bird Eggs", 0, 70, 0, 0, false, false},
    {"mountain", 5, 7, "Horntail larva", 0, 30, 0, 0, false, false},
    {"mountain", 8, 10, "Stag beetle!", 0, 150, 0, 3, false, false},
    {"mountain2", 1, 3, "Caterpillar!", 0, 75, 0, 1, false, false},
    {"mountain2", 4, 6, "Bug!", 0, 75, 0, 1, false, false},
    {"mountain2", 7, 10, "Spider!", 0, 150, 0, 3, false, false},
    {"swamp", 1, 4, "Fruits", 5, 0, 0, 0, false, false},
    {"swamp", 5, 7, "Fruits", 10, 0, 0, 0, false, false},
    {"swamp", 8, 10, "Honeydew", 50, 0, 0, 0, false, false},
    {"field", 1, 3, "Shieldbug!", 0, 100, 0, 2, false, false},
    {"field", 4, 7, "Grain", 0, 30, 0, 0, false, false},
    {"field", 8, 10, "Grasshopper!", 0, 75, 0, 1, false, false},
    {"housewgrain", 1, 1, "Mushrooms", 60, 0, 0, 0, false, true},
    {"housewgrain", 2, 4, "Bug!", 0, 75, 0, 1, false, false},
    {"housewgrain", 5, 7, "Sweets", 120, 0, 0, 0, false, false},
    {"housewgrain", 8, 10, "Caterpillar!", 0, 75, 0, 1, false, false},
    {"house2wgrain", 1, 4, "\nBread crumbs\n", 50, 0, 0, 0, false, false},
    {"house2wgrain", 5, 7, "Cookies", 100, 0, 0, 0, false, false},
    {"house2wgrain", 8, 10, "Bug!", 0, 75, 0, 1, false, false},
    {"Empty", 1, 3, "Sugarcubes", 20, 0, 0, 0, false, false},
    {"Empty", 4, 6, "Nuts", 0, 20, 0, 0, false, false},
    {"Empty", 7, 10, "Empty", 0, 0, 0, 0, false, false},
    {"Water", 1, 10, "Empty", 0, 0, 0, 0, false, false},
    // Landscape objects that are not biomes hold nothing.
    {"Nest", 1, 10, "Empty", 0, 0, 0, 0, false, false},
    {"AINest", 1, 10, "Empty", 0, 0, 0, 0, false, false},
    {"Outpost", 1, 10, "Empty", 0, 0, 0, 0, false, false},
    {"forest ", 1, 10, "Empty", 0, 0, 0, 0, false, false}, // exact names only
    {"Forest", 1, 10, "Empty", 0, 0, 0, 0, false, false},
};

struct Chances {
    const char* biome;
    // Six slots compared by position. In the forest list the 30, 40 and 30 answer to its fruit,
    // material and spider rows, which take 3, 4 and 3 of the ten draws.
    std::array<std::int32_t, 6> list;
};

// Kept apart from the rows above, so a change to one table does not carry over to the other. Empty
// adds up to 60 because four of its ten draws hold nothing, and Water and Nest are all zeros.
constexpr Chances kChances[] = {
    {"forest", {30, 0, 40, 0, 0, 30}},   {"forest2", {0, 50, 40, 0, 0, 10}},     {"forest3", {30, 0, 30, 0, 0, 40}},
    {"grass", {30, 30, 0, 10, 0, 30}},   {"grass3", {30, 30, 0, 10, 0, 30}},     {"grass2", {40, 30, 0, 0, 0, 30}},
    {"mountain", {0, 60, 0, 0, 10, 30}}, {"mountain2", {0, 0, 0, 0, 0, 100}},    {"swamp", {100, 0, 0, 0, 0, 0}},
    {"field", {0, 40, 0, 0, 0, 60}},     {"housewgrain", {30, 0, 0, 0, 10, 60}}, {"house2wgrain", {70, 0, 0, 0, 0, 30}},
    {"Empty", {30, 30, 0, 0, 0, 0}},     {"Water", {0, 0, 0, 0, 0, 0}},          {"Nest", {0, 0, 0, 0, 0, 0}},
};

// The draws a record makes, replayed from the same seed: the row draw, then an insect's count
// and base strength.
struct Draws {
    int d, count, base;
};
// Makes the draws in the constructor's order on a generator of its own. Count and base are drawn
// even when the row has no insect, which does no harm because they are not read then.
Draws Replay(std::uint64_t seed) {
    rt::Random r(seed);
    Draws draws{};
    draws.d = r.Between(1, 10);
    draws.count = r.Between(1, 5);
    draws.base = r.Between(100, 299);
    return draws;
}

TEST(TileContent, EveryRowOfEveryBiomeGivesItsContent) {
    // The years sit on both sides of the steps at 10, 15 and 50, with 0 and 80 well inside the
    // lowest and highest factor.
    for (int year : {0, 9, 10, 14, 15, 49, 50, 80}) {
        const int factor = TileContent::YearYieldModifier(year);
        for (const Row& row : kRows) {
            std::set<int> drawsSeen;
            // Walks the seeds until each draw in the row's range has come up: ten values for
            // Water, one for Lice. Seeds that repeat a draw are checked as well.
            for (std::uint64_t seed = 1; drawsSeen.size() < static_cast<std::size_t>(row.lastDraw - row.firstDraw + 1); ++seed) {
                // Keeps the search from running forever when a range holds a value that cannot be
                // drawn.
                ASSERT_LT(seed, 2000u) << "no seed draws every value of the row";
                const Draws draws = Replay(seed);
                if (draws.d < row.firstDraw || draws.d > row.lastDraw) continue;
                drawsSeen.insert(draws.d);
                // Starts again from the same seed, so the constructor sees the very draws that
                // Replay saw.
                rt::Random random(seed);
                const TileContent c(row.biome, 4, TileState::Undiscovered, random, year);
                SCOPED_TRACE(std::string(row.biome) + " d=" + std::to_string(draws.d) + " year=" + std::to_string(year));
                EXPECT_EQ(c.tileContentName, row.name);
                EXPECT_EQ(c.contentFallback, row.name);
                EXPECT_EQ(c.chd, row.chd * factor);
                EXPECT_EQ(c.proteine, row.prot);
                EXPECT_EQ(c.material, row.mat);
                EXPECT_EQ(c.tileHasLice, row.lice);
                EXPECT_EQ(c.tileHasMushroom, row.mushroom);
                EXPECT_EQ(c.tileHasEnemy, row.insectFactor > 0);
                if (row.insectFactor > 0) {
                    EXPECT_EQ(c.tileEnemyCount, draws.count);
                    EXPECT_EQ(c.tileEnemyDifficulty, draws.base * row.insectFactor);
                } else if (row.lice) {
                    EXPECT_EQ(c.tileEnemyCount, 3);
                    EXPECT_EQ(c.tileEnemyDifficulty, 100);
                } else {
                    // Without insects or lice the count and strength stay at their defaults of 1,
                    // not 0.
                    EXPECT_EQ(c.tileEnemyCount, 1);
                    EXPECT_EQ(c.tileEnemyDifficulty, 1);
                }
                EXPECT_EQ(c.biomeNr, 4);
                EXPECT_EQ(c.tileState, TileState::Undiscovered);
            }
        }
    }
}

TEST(TileContent, ChanceListsAreFixedPerBiome) {
    for (const Chances& chances : kChances)
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // The seeds vary the row draw, so getting the same list each time shows that it comes
            // from the biome and not from the draw.
            rt::Random random(seed);
            EXPECT_EQ(TileContent(chances.biome, 0, TileState::Forbidden, random, 0).expectedContent, chances.list) << chances.biome;
        }
}

TEST(TileContent, YearFactorSteps) {
    // The cases fit the year divided by 5, rounded down and held between 1 and 10: 9 gives 1, 49
    // gives 9, and 50 and 400 both give 10. A negative year also ends at 1.
    const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {19, 3}, {49, 9}, {50, 10}, {400, 10}, {-7, 1}};
    for (auto [year, factor] : cases) EXPECT_EQ(TileContent::YearYieldModifier(year), factor) << year;
}

TEST(TileContent, DefaultRecordHoldsTheDefaults) {
    // Many defaults are -1 or 1, so a zero-filled record would not equal a fresh one.
    const TileContent c;
    EXPECT_EQ(c.tileState, TileState::Forbidden);
    EXPECT_EQ(c.winterstate, WinterState::None);
    EXPECT_EQ(c.biomeNr, -1);
    EXPECT_EQ(c.randomFactor, -1);
    EXPECT_EQ(c.aiColor, -1);
    EXPECT_EQ(c.outpostConstructionTimer, -1);
    EXPECT_EQ(c.op_NhMalus, -1);
    EXPECT_EQ(c.op_chdHarvestLvl, 3);
    EXPECT_EQ(c.op_CHDlvl, 1);
    EXPECT_EQ(c.op_maxStorage, 100);
    EXPECT_EQ(c.op_scouting, 1);
    EXPECT_EQ(c.tileEnemyDifficulty, 1);
    EXPECT_EQ(c.tileEnemyCount, 1);
    EXPECT_EQ(c.aiFightTimer, 1);
    EXPECT_EQ(c.expectedContent, (std::array<std::int32_t, 6>{}));
}

// Visitor that notes the names VisitFields passes and ignores the values. The call operator is a
// template because the fields have different types.
struct FieldNames {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
};

// The save file writes the fields in this order under these names.
TEST(TileContent, StoredFieldsInDeclarationOrder) {
    FieldNames visitor;
    TileContent c;
    c.VisitFields(visitor);
    const std::vector<std::string> expected{"chd",
                                            "material",
                                            "tileContentName",
                                            "tileText",
                                            "contentFallback",
                                            "proteine",
                                            "tileEnemyDifficulty",
                                            "tileEnemyCount",
                                            "tileHasEnemy",
                                            "tileHasLice",
                                            "tileHasMushroom",
                                            "tileHasAIAnts",
                                            "aiHarvest",
                                            "liberated",
                                            "isDone",
                                            "isEmpty",
                                            "chanceOfWinning",
                                            "randomFactor",
                                            "workersOnTile",
                                            "soldiersOnTile",
                                            "aiID",
                                            "aiWorkersOnTile",
                                            "aiSoldiersOnTile",
                                            "aiFightTimer",
                                            "aiColor",
                                            "biomeNr",
                                            "tileState",
                                            "outpostConstructionTimer",
                                            "protectedByOutpost",
                                            "outpostWasUpgraded",
                                            "op_chdHarvestLvl",
                                            "op_protHarvestLvl",
                                            "op_matHarvestLvl",
                                            "op_Protlvl",
                                            "op_CHDlvl",
                                            "op_Matlvl",
                                            "op_NhMalus",
                                            "harvesting",
                                            "op_scouting",
                                            "op_maxStorage",
                                            "scouted",
                                            "winterstate",
                                            "expectedContent"};
    // Compares order, count and spelling at once. A field that is added, dropped, moved or renamed
    // in VisitFields fails here until the list above is changed with it.
    EXPECT_EQ(visitor.names, expected);
}

} // namespace
} // namespace myrmica
