// Neighbours by name, directions by position, and the navigation link table.
#include <gtest/gtest.h>

#include "NestWorld.h"

namespace myrmica::testing {
namespace {

// Pins down the conventions that navigation between rooms rests on. A cell's name holds its column
// and row, and GetNeighbors works from those numbers, while GetDirectionOfNeighbor works from
// local positions. The two see the sides differently: neighbour lists put the smaller column
// first, yet the greater column counts as isLeft. A direction then picks one of four slots in a
// NavPointManager, written from both ends of a link.
std::vector<std::string> Names(const std::vector<rt::SceneObject*>& cells) {
    std::vector<std::string> names;
    for (auto* c : cells) names.push_back(c->name());
    return names;
}

TEST(NestGeometry, NeighboursInOrderLeftRightUpDownWithinTheGrid) {
    NestWorld w;
    struct Case {
        const char* cell;
        std::vector<std::string> expected;
    };
    // These cells imply columns 0 to 13 and rows 0 to 4. A neighbour beyond the edge is left out
    // without a gap, so a position in the list does not tell the side.
    const Case cases[] = {
        {"0 0", {"1 0", "0 1"}},
        {"13 0", {"12 0", "13 1"}},
        {"13 2", {"12 2", "13 1", "13 3"}},
        {"5 4", {"4 4", "6 4", "5 3"}},
        {"6 3", {"5 3", "7 3", "6 2", "6 4"}},
        {"12 4", {"11 4", "13 4", "12 3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(NestHelper::GetNeighbors(w.Cell(c.cell), w.grid.childCells)), c.expected) << c.cell;
}

TEST(NestGeometry, CellNamesReadTheFirstTwoNumbers) {
    EXPECT_EQ(NestHelper::ParseCellName("6 3"), (std::pair{6, 3}));
    EXPECT_EQ(NestHelper::ParseCellName("12  4 7"), (std::pair{12, 4}));
    // Other text is skipped and the dash is a separator, not a minus sign: the row is 3, not -3.
    EXPECT_EQ(NestHelper::ParseCellName("cell 6-3"), (std::pair{6, 3}));
    EXPECT_FALSE(NestHelper::ParseCellName("6"));
    // A number too large for an int gives no result instead of a wrapped one.
    EXPECT_FALSE(NestHelper::ParseCellName("99999999999 1"));
    NestWorld w;
    rt::SceneObject& odd = w.scene.CreateObject("queen");
    EXPECT_TRUE(NestHelper::GetNeighbors(odd, w.grid.childCells).empty());
}

TEST(NestGeometry, DirectionComesFromLocalPositionsAndGreaterXIsLeft) {
    NestWorld w;
    struct Case {
        const char* base;
        const char* other;
        Direction expected;
    };
    // Row 0 is at the top, so a smaller row lies at a greater local y.
    const Case cases[] = {
        {"6 4", "6 3", Direction::isUp},
        {"6 3", "6 4", Direction::isDown},
        {"6 3", "7 3", Direction::isLeft},
        {"7 3", "6 3", Direction::isRight},
        {"6 3", "6 3", Direction::notANeighbor},
        // Height decides before the columns do.
        {"0 4", "13 0", Direction::isUp},
    };
    // Adjacency is not checked: "13 0" is far from "0 4" and still gives isUp. Callers have to
    // pass real neighbours.
    for (const Case& c : cases)
        EXPECT_EQ(NestHelper::GetDirectionOfNeighbor(w.Cell(c.base), w.Cell(c.other)), c.expected) << c.base << " -> " << c.other;
}

TEST(NestGeometry, LinkRoutesWritesItsSlotAndAddNeighbourTheOppositeOne) {
    NestWorld w;
    NavPointManager& a = w.Node("0 0");
    NavPointManager& b = w.Node("1 0");
    struct Case {
        Direction d;
        std::size_t linkSlot;
        std::size_t neighbourSlot;
    };
    // Slots run up, right, down, left, matching the values of Direction, so the opposite is two
    // further on, modulo 4: isLeft links slot 3 and fills the neighbour's slot 1.
    const Case cases[] = {{Direction::isUp, 0, 2}, {Direction::isRight, 1, 3}, {Direction::isDown, 2, 0}, {Direction::isLeft, 3, 1}};
    for (const Case& c : cases) {
        a.ClearConnections();
        b.ClearConnections();
        a.LinkRoutes(c.d, &b);
        b.AddNeighbour(c.d, &a);
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(a.availableRoutes[slot], slot == c.linkSlot);
            EXPECT_EQ(a.neighbours[slot].get(), slot == c.linkSlot ? &b : nullptr);
            EXPECT_EQ(b.availableRoutes[slot], slot == c.neighbourSlot);
            EXPECT_EQ(b.GetNextBase(static_cast<Direction>(slot)), slot == c.neighbourSlot ? &a : nullptr);
        }
    }
    a.ClearConnections();
    // notANeighbor has no slot, so it must write nothing and read back as null.
    a.LinkRoutes(Direction::notANeighbor, &b);
    a.AddNeighbour(Direction::notANeighbor, &b);
    EXPECT_EQ(a.availableRoutes, (std::array<bool, 4>{}));
    EXPECT_EQ(a.GetNextBase(Direction::notANeighbor), nullptr);
}

} // namespace
} // namespace myrmica::testing
