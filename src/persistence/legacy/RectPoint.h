#pragma once
#include <cstdint>

namespace myrmica {

// A cell of the nest grid as the older release stored it: column and row.
struct RectPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
    }
};

} // namespace myrmica
