#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/serial/JsonDocument.h"
#include "runtime/serial/JsonValue.h"
#include "runtime/serial/JsonView.h"
#include "runtime/serial/Record.h"

namespace rt::serial {

// Reading rules, at every level of nesting:
// - a key the record does not list is skipped;
// - a key missing from the text leaves the field at the value it had (its constructor value
//   for a freshly made record);
// - a value of the wrong kind (a string for an int, a fraction for an int, an object for a
//   list, ...) leaves the field as it was;
// - an integer beyond the field's range is clamped to the nearest limit, so a huge count stays
//   huge instead of wrapping; an enumeration value beyond its underlying type leaves the field;
// - a number beyond the range of a float or double field leaves the field;
// - a JSON array replaces a list whole: element i is made fresh and read from element i, so an
//   element of the wrong kind keeps its fresh value and the positions stay as in the text;
// - a fixed-size array reads as many elements as both have; the rest keep their values.
// Which copy of a key that appears twice in one object is read is not defined (we never write
// one twice).
struct ReadResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

namespace detail {

// Finds the members of one object for a record's fields. The text lists them in field order
// when we wrote it, so the search starts after the last member found.
template <class Node>
class MemberCursor;

template <>
class MemberCursor<JsonNode> {
public:
    explicit MemberCursor(const JsonNode& object) : object_(object) {}
    const JsonNode* Find(std::string_view key) {
        const std::size_t count = object_.Size();
        for (std::size_t step = 0; step < count; ++step) {
            std::size_t i = next_ + step;
            if (i >= count) i -= count;
            if (object_.MemberKey(i) == key) {
                next_ = i + 1 == count ? 0 : i + 1;
                return &object_.MemberValue(i);
            }
        }
        return nullptr;
    }

private:
    const JsonNode& object_;
    std::size_t next_ = 0;
};

// A view's members are reached one after the other: the cursor keeps its place in the tape.
template <>
class MemberCursor<JsonView> {
public:
    explicit MemberCursor(const JsonView& object) : count_(object.Size()), first_(object.First()), key_(first_) {}
    // Nearly always the member at the cursor: checked in line, in each field's read.
    const JsonView* Find(std::string_view key) {
        if (next_ == count_ || !key_.KeyIs(key)) return Search(key);
        Advance();
        return &found_;
    }

private:
    // Steps over the member at the cursor, keeping its value in found_.
    void Advance() {
        key_.ReadAhead();
        found_ = key_.KeyValue();
        key_ = found_.Next();
        ++next_;
    }
    // Kept out of line, so that Find stays small enough to be inlined.
    [[gnu::noinline]] const JsonView* Search(std::string_view key) {
        for (std::size_t step = 0; step < count_; ++step) {
            if (next_ == count_) {
                next_ = 0;
                key_ = first_;
            }
            const bool match = key_.KeyIs(key);
            Advance();
            if (match) return &found_;
        }
        return nullptr;
    }

    std::size_t count_;
    JsonView first_; // the first key
    JsonView key_;   // the key of member next_
    std::size_t next_ = 0;
    JsonView found_;
};

template <class Node, class Int>
bool ReadInteger(const Node& node, Int& value) {
    std::int64_t read = 0;
    if (!node.GetInteger(read)) return false;
    using Limits = std::numeric_limits<Int>;
    if constexpr (std::is_signed_v<Int>) {
        value = static_cast<Int>(std::clamp<std::int64_t>(read, Limits::min(), Limits::max()));
    } else {
        constexpr std::uint64_t max = Limits::max();
        value = read < 0 ? Int{0} : static_cast<Int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(read), max));
    }
    return true;
}

} // namespace detail

// Reads one value of a supported field type (see Record.h) by the rules above, from a node of
// a JsonTree or a view into a JsonDocument.
template <class Node, class T>
void ReadValue(const Node& node, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (node.IsBool()) value = node.BoolValue();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        std::int64_t read = 0;
        if (node.GetInteger(read) && std::in_range<U>(read)) value = static_cast<T>(static_cast<U>(read));
    } else if constexpr (std::is_integral_v<T>) {
        detail::ReadInteger(node, value);
    } else if constexpr (std::is_same_v<T, float>) {
        node.GetFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        node.GetDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (node.IsString()) value.assign(node.Text());
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        value = JsonValue::FromNode(node);
    } else if constexpr (IsVector<T>::value) {
        if (!node.IsArray()) return;
        T list;
        list.reserve(node.Size());
        ForEachElement(node, [&list](const auto& element) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) { // whose elements are no references
                bool fresh = false;
                ReadValue(element, fresh);
                list.push_back(fresh);
            } else {
                ReadValue(element, list.emplace_back());
            }
        });
        value = std::move(list);
    } else if constexpr (IsStdArray<T>::value) {
        if (!node.IsArray()) return;
        std::size_t i = 0;
        ForEachElement(node, [&value, &i](const auto& element) {
            if (i < value.size()) ReadValue(element, value[i]);
            ++i;
        });
    } else if constexpr (Record<T>) {
        if (!node.IsObject()) return;
        detail::MemberCursor<Node> members(node);
        auto visitor = [&members](std::string_view key, auto& field) {
            if (const Node* member = members.Find(key)) ReadValue(*member, field);
        };
        value.VisitFields(visitor);
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be stored: give it VisitFields or use a supported field type");
    }
}

// Reads `text` into `record` by the rules above. Text that is not JSON, or whose top level is
// not an object, leaves the record untouched and returns the reason.
template <Record T>
ReadResult FromJson(std::string_view text, T& record) {
    JsonDocument document;
    if (!document.Parse(text)) return {false, document.error()};
    if (!document.root().IsObject()) return {false, "the text is not a JSON object"};
    ReadValue(document.root(), record);
    return {};
}

} // namespace rt::serial
