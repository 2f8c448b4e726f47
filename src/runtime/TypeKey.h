#pragma once

namespace rt {

// A key for a type that the scene's registries compare as one address. Comparing two
// std::type_info may compare their names, and hashing one hashes its name: too slow for a
// lookup the game makes thousands of times a turn.
using TypeKey = const void*;

template <class T>
struct TypeKeyOf {
    static constexpr char tag = 0;
    static constexpr TypeKey key = &tag;
};

} // namespace rt
