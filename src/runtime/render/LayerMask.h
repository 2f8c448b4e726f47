#pragma once
#include <cstdint>

namespace rt {

// Bit masks of object layers (0..31), used by cameras (what they show) and by physics
// queries (what they find).
struct LayerMask {
    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
    static constexpr std::uint32_t Nothing = 0u;
    static constexpr std::uint32_t Of(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }
};

} // namespace rt
