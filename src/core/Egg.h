#pragma once
#include <cstdint>

namespace myrmica {

// One egg of the egg line; becomes a larva when its count runs out.
struct Egg {
    std::int32_t turnsUntilFinished = 2;

    template <class V>
    void VisitFields(V& v) {
        v("turnsUntilFinished", turnsUntilFinished);
    }

    bool operator==(const Egg&) const = default;
};

} // namespace myrmica
