#pragma once
#include <cstdint>

namespace rt {

// Deterministic generator (xoshiro128**) with the game's draw rules. The same seed gives the
// same sequence on every platform, which replays and tests rely on.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // Integer draw with an inclusive lower and an exclusive upper bound; returns minInclusive
    // when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Integer draw from a to b with both ends included.
    int Between(int a, int b);
    // Fractional draw from min to max with both ends included.
    float Range(float min, float max);
    // Fractional draw from 0 to 1, both included.
    float Value();

    std::uint32_t NextUInt();

private:
    std::uint32_t s_[4]{};
};

} // namespace rt
