#pragma once
#include <utility>
#include <vector>

#include "runtime/Random.h"

namespace myrmica {

struct ExtensionMethods {
    // In place, from the last element down: element k swaps with one drawn from 0..k.
    template <class T>
    static void Shuffle(std::vector<T>& list, rt::Random& random) {
        for (std::size_t k = list.size(); k > 1; --k) {
            const auto j = static_cast<std::size_t>(random.Between(0, static_cast<int>(k - 1)));
            std::swap(list[k - 1], list[j]);
        }
    }
};

} // namespace myrmica
