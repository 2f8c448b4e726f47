#pragma once
#include <cstdint>
#include <string>

namespace rt::serial {
class JsonView;
}

namespace myrmica {

struct SaveValues;

// What every save the game writes keeps true, checked when a save is read: a file that breaks
// any of it was damaged or made by hand, and is treated like a file that is not JSON at all.
// The rules are those the game's own changes keep: counts are never negative, nor beyond
// kMaxCount (no colony grows that far, and sums of such counts still fit the game's integers);
// the turn lies inside the year's calendar; lists of records hold records; rooms name cells of
// the nest and kinds that exist; tiles are in states that exist.
class SaveInvariants {
public:
    static constexpr std::int32_t kMaxCount = 100'000'000;
    // A year of the game's own calendar has 9 to 18 turns; this leaves room for any other.
    static constexpr std::size_t kMaxYearLength = 100;
    // Eggs hatch within a few turns; a line of more is no game's.
    static constexpr std::size_t kMaxEggs = 10'000;
    // The map's tiles; the nest's placed rooms and obstacles stand one to a cell, with room to
    // spare; constructions are kept for good, so their list only has a generous bound.
    static constexpr std::size_t kMaxTiles = 31 * 17; // HexGrid::Rows x HexGrid::Columns
    static constexpr std::size_t kMaxPlacedCells = 1'000;
    static constexpr std::size_t kMaxConstructions = 100'000;

    // The first rule the parsed text breaks before it is read into a record; empty when none.
    static std::string ShapeProblem(const rt::serial::JsonView& root);
    // The first rule the record read from the text breaks; empty when none.
    static std::string Problem(const SaveValues& values);
};

} // namespace myrmica
