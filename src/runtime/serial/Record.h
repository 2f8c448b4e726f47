#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt::serial {

// A stored record lists its stored fields, in declaration order, to a visitor:
//
//     template <class V> void VisitFields(V& v) { v("larva", larva); v("eggs", eggs); }
//
// The order is the order of the keys in the file. Fields may be int, float, double, bool,
// std::string, enumerations (stored as their integer value), std::vector and std::array of any
// of these, nested records, and JsonValue (any JSON, kept as it was read).
namespace detail {
struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};
} // namespace detail

template <class T>
concept Record = requires(T& record, detail::FieldProbe& probe) {
    record.VisitFields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

} // namespace rt::serial
