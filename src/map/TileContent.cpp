/*
 * Draws what a new map tile holds from a constant table of biomes. The constructor stores the
 * biome number and state, then one draw from 1 to 10 picks a row of the named biome. The row's
 * kind decides which fields of the record are filled and whether further draws follow. Fields that
 * kind does not touch keep their default values, so the fill relies on starting from a fresh
 * record. Year scaling comes last and changes the carbohydrate alone.
 */
#include "map/TileContent.h"

#include <algorithm>

#include "runtime/Random.h"

namespace myrmica {

namespace {

enum class Yield { Material, Carbohydrate, Protein, HeavyInsect, MediumInsect, LightInsect, LiceHerd, MushroomPatch, Nothing };

// One row of a biome: draws up to `lastDraw` (1..10) give this content.
struct ContentRow {
    int lastDraw;
    std::string_view name;
    Yield yield;
    int amount; // units of material, carbohydrate or protein; a medium insect's protein
};

struct BiomeTable {
    std::string_view biome;
    std::array<ContentRow, 4> rows; // unused rows have lastDraw 0
    // Percentages in the index order of `expectedContent`. They are written by hand, not computed
    // from the rows: forest's limits 4, 7 and 10 give 40 material, 30 carbohydrate and 30 insects.
    std::array<int, 6> chances;
};

// Filler for biomes with fewer than four rows. A draw is at least 1, so it never matches a limit
// of 0.
constexpr ContentRow kNone{0, "", Yield::Nothing, 0};

// Within a biome the limits must rise, because the first row that reaches the draw wins, and the
// last used row must end at 10 so that every draw finds one. In forest2 a draw of 6 skips the row
// ending at 4 and gives almonds.
constexpr std::array<BiomeTable, 14> kBiomes{{
    {"forest",
     {{{4, "Material", Yield::Material, 10}, {7, "Fruits", Yield::Carbohydrate, 40}, {10, "Spider!", Yield::HeavyInsect, 0}, kNone}},
     {30, 0, 40, 0, 0, 30}},
    {"forest2",
     {{{4, "Material", Yield::Material, 30},
       {6, "Almonds", Yield::Protein, 30},
       {9, "Walnuts", Yield::Protein, 50},
       {10, "Caterpillar!", Yield::LightInsect, 0}}},
     {0, 50, 40, 0, 0, 10}},
    {"forest3",
     {{{3, "Material", Yield::Material, 20}, {6, "Honey", Yield::Carbohydrate, 100}, {10, "Bee!", Yield::MediumInsect, 100}, kNone}},
     {30, 0, 30, 0, 0, 40}},
    {"grass",
     {{{1, "Lice", Yield::LiceHerd, 0},
       {4, "Honeydew", Yield::Carbohydrate, 60},
       {7, "Dead Bird", Yield::Protein, 100},
       {10, "Butterfly!", Yield::MediumInsect, 100}}},
     {30, 30, 0, 10, 0, 30}},
    {"grass2",
     {{{4, "Raspberries", Yield::Carbohydrate, 60},
       {7, "Ladybug!", Yield::MediumInsect, 100},
       {10, "Grasshopper!", Yield::LightInsect, 0},
       kNone}},
     {40, 30, 0, 0, 0, 30}},
    {"grass3",
     {{{1, "Lice", Yield::LiceHerd, 0},
       {4, "Gooseberry", Yield::Carbohydrate, 50},
       {7, "Cashews", Yield::Protein, 100},
       {10, "Mantis!", Yield::HeavyInsect, 0}}},
     {30, 30, 0, 10, 0, 30}},
    {"mountain",
     {{{1, "Mushrooms", Yield::MushroomPatch, 0},
       {4, "Bird Eggs", Yield::Protein, 70},
       {7, "Horntail larva", Yield::Protein, 30},
       {10, "Stag beetle!", Yield::HeavyInsect, 0}}},
     {0, 60, 0, 0, 10, 30}},
    {"mountain2",
     {{{3, "Caterpillar!", Yield::LightInsect, 0}, {6, "Bug!", Yield::LightInsect, 0}, {10, "Spider!", Yield::HeavyInsect, 0}, kNone}},
     {0, 0, 0, 0, 0, 100}},
    {"swamp",
     {{{4, "Fruits", Yield::Carbohydrate, 5}, {7, "Fruits", Yield::Carbohydrate, 10}, {10, "Honeydew", Yield::Carbohydrate, 50}, kNone}},
     {100, 0, 0, 0, 0, 0}},
    {"field",
     {{{3, "Shieldbug!", Yield::MediumInsect, 100}, {7, "Grain", Yield::Protein, 30}, {10, "Grasshopper!", Yield::LightInsect, 0}, kNone}},
     {0, 40, 0, 0, 0, 60}},
    {"housewgrain",
     {{{1, "Mushrooms", Yield::MushroomPatch, 0},
       {4, "Bug!", Yield::LightInsect, 0},
       {7, "Sweets", Yield::Carbohydrate, 120},
       {10, "Caterpillar!", Yield::LightInsect, 0}}},
     {30, 0, 0, 0, 10, 60}},
    {"house2wgrain",
     {{{4, "\nBread crumbs\n", Yield::Carbohydrate, 50},
       {7, "Cookies", Yield::Carbohydrate, 100},
       {10, "Bug!", Yield::LightInsect, 0},
       kNone}},
     {70, 0, 0, 0, 0, 30}},
    {"Empty",
     {{{3, "Sugarcubes", Yield::Carbohydrate, 20}, {6, "Nuts", Yield::Protein, 20}, {10, "Empty", Yield::Nothing, 0}, kNone}},
     {30, 30, 0, 0, 0, 0}},
    {"Water", {{{10, "Empty", Yield::Nothing, 0}, kNone, kNone, kNone}}, {0, 0, 0, 0, 0, 0}},
}};

} // namespace

TileContent::TileContent(std::string_view biomeName, int arg_biomeNr, TileState tile_State, rt::Random& random, int yearCounter)
    : biomeNr(arg_biomeNr), tileState(tile_State) {
    CreateEventFromTileType(biomeName, random, yearCounter);
}

int TileContent::YearYieldModifier(int yearCounter) {
    // Integer division makes the steps: year 9 gives 1, year 10 gives 2, year 17 gives 3, and from
    // year 50 on it stays at 10.
    const int factor = std::min(yearCounter / 5, 10);
    return factor < 2 ? 1 : factor;
}

void TileContent::CreateEventFromTileType(std::string_view biomeName, rt::Random& random, int yearCounter) {
    const int yearFactor = YearYieldModifier(yearCounter);
    // Drawn before the biome is looked up, so an unknown name uses up one random number too.
    const int d = random.Between(1, 10);

    // Takes two more draws, count first; swapping them would change the result for the same
    // generator state. Difficulty runs from 100 to 299 times the factor, so a heavy insect gets
    // 300 to 897.
    const auto insect = [&](int protein, int factor) {
        proteine = protein;
        tileHasEnemy = true;
        tileEnemyCount = random.Between(1, 5);
        tileEnemyDifficulty = random.Between(100, 299) * factor;
    };

    const auto biome = std::find_if(kBiomes.begin(), kBiomes.end(), [&](const BiomeTable& b) { return b.biome == biomeName; });
    if (biome == kBiomes.end()) {
        // Nests, ruins and outposts hold nothing of their own.
        tileContentName = "Empty";
    } else {
        // The result is used without a check for the end, which relies on the limit of 10 in each
        // biome.
        const auto row = std::find_if(biome->rows.begin(), biome->rows.end(), [&](const ContentRow& r) { return d <= r.lastDraw; });
        tileContentName = std::string(row->name);
        switch (row->yield) {
        case Yield::Material: material = row->amount; break;
        case Yield::Carbohydrate: chd = row->amount; break;
        case Yield::Protein: proteine = row->amount; break;
        // Heavy and light insects bring fixed protein, so the amount in their rows has no effect.
        case Yield::HeavyInsect: insect(150, 3); break;
        case Yield::MediumInsect: insect(row->amount, 2); break;
        case Yield::LightInsect: insect(75, 1); break;
        case Yield::LiceHerd:
            tileHasLice = true;
            tileEnemyDifficulty = 100;
            tileEnemyCount = 3;
            break;
        case Yield::MushroomPatch:
            chd = 60;
            tileHasMushroom = true;
            break;
        case Yield::Nothing: break;
        }
        expectedContent = biome->chances;
    }
    // Mushrooms are scaled as well: their 60 becomes 120 in year 10. Material and protein stay as
    // drawn.
    chd *= yearFactor;
    // Keeps the drawn name, so it survives when `tileContentName` is later overwritten.
    contentFallback = tileContentName;
}

} // namespace myrmica
