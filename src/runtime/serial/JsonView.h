#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/serial/JsonNode.h"

namespace rt::serial {

// One value of a JsonDocument, read where the parser left it: its tape, one 64-bit word per
// value in text order (an eight-bit kind and a 56-bit payload; a number's bits in the word after
// it; a container's opening word holding its element count and the place after its closing
// word), and its strings, each a 32-bit length and the bytes. A view is three pointers and is
// passed by value; it holds while its document is neither parsed again nor gone. The elements
// of an array and the members of an object are visited in order (First, then Next).
class JsonView {
public:
    JsonView() = default; // null

    JsonKind kind() const {
        switch (Type()) {
        case '{': return JsonKind::Object;
        case '[': return JsonKind::Array;
        case '"': return JsonKind::String;
        case 'l':
        case 'u':
        case 'd': return JsonKind::Number;
        case 't':
        case 'f': return JsonKind::Bool;
        default: return JsonKind::Null;
        }
    }
    bool IsObject() const { return Type() == '{'; }
    bool IsArray() const { return Type() == '['; }
    bool IsString() const { return Type() == '"'; }
    bool IsNumber() const { return IsInteger() || Type() == 'd'; }
    bool IsBool() const { return Type() == 't' || Type() == 'f'; }
    // A number written without fraction or exponent.
    bool IsInteger() const { return Type() == 'l' || Type() == 'u'; }

    bool BoolValue() const { return Type() == 't'; }
    // The decoded text of a string (or an object's key); empty for anything else.
    std::string_view Text() const {
        if (!IsString()) return {};
        const std::uint8_t* const at = strings_ + Payload();
        std::uint32_t length = 0;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }
    // A number as the shortest text that reads back to it; empty for anything else.
    std::string NumberText() const;

    // Elements of an array, members of an object; 0 for anything else.
    std::size_t Size() const { return IsArray() || IsObject() ? static_cast<std::size_t>((*word_ >> 32) & 0xFFFFFF) : 0; }
    // The first element of an array, or the first key of an object (its value is the key's
    // Next); only for a container that is not empty.
    JsonView First() const { return {tape_, word_ + 1, strings_}; }
    // The value after this one in its container: after an element the next element, after a
    // key its value, after a member's value the next key.
    JsonView Next() const {
        const std::uint64_t word = *word_;
        // A container's word holds, below its count, the place after its closing word; a
        // number's bits take the word after its own. Looked up, not branched on: the kinds of
        // neighbouring values follow no pattern a branch could learn.
        const std::uint8_t step = kSteps[word >> 56];
        return {tape_, step != 0 ? word_ + step : tape_ + static_cast<std::uint32_t>(word), strings_};
    }
    // After an object's key, its value: a key takes one word.
    JsonView KeyValue() const { return {tape_, word_ + 1, strings_}; }
    // Whether an object's key is that text.
    bool KeyIs(std::string_view text) const {
        const std::uint8_t* const at = strings_ + Payload();
        std::uint32_t length = 0;
        std::memcpy(&length, at, sizeof length);
        return length == text.size() && SameBytes(reinterpret_cast<const char*>(at + sizeof length), text.data(), length);
    }
    // Asks for the tape half a kilobyte ahead: a walk depends on each word it reads. (Only a
    // hint: an address past the tape is never read, and is made as a number, not a pointer.)
    void ReadAhead() const { __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(word_) + 512)); }

    // An integer number into `out` (one beyond the signed range saturated); false for anything else.
    bool GetInteger(std::int64_t& out) const {
        if (Type() == 'l') std::memcpy(&out, word_ + 1, sizeof out);
        else if (Type() == 'u') out = std::numeric_limits<std::int64_t>::max();
        else return false;
        return true;
    }
    // Any number, rounded to the type; false for non-numbers and for numbers beyond the type's
    // range (`out` is then unchanged).
    bool GetFloat(float& out) const {
        if (std::int64_t integer = 0; GetInteger(integer)) {
            out = static_cast<float>(integer);
            return true;
        }
        return Type() == 'd' && NarrowToFloat(Double(), out);
    }
    bool GetDouble(double& out) const {
        if (std::int64_t integer = 0; GetInteger(integer)) {
            out = static_cast<double>(integer);
            return true;
        }
        if (Type() != 'd') return false;
        out = Double();
        return true;
    }

private:
    friend class JsonDocument;
    JsonView(const std::uint64_t* tape, const std::uint64_t* word, const std::uint8_t* strings)
        : tape_(tape), word_(word), strings_(strings) {}

    // Keys are short: compared here in a few overlapping loads rather than in a call.
    static bool SameBytes(const char* mine, const char* theirs, std::size_t count) {
        if (count >= 8) {
            for (std::size_t i = 0; i + 8 < count; i += 8)
                if (Load<std::uint64_t>(mine + i) != Load<std::uint64_t>(theirs + i)) return false;
            return Load<std::uint64_t>(mine + count - 8) == Load<std::uint64_t>(theirs + count - 8);
        }
        if (count >= 4)
            return Load<std::uint32_t>(mine) == Load<std::uint32_t>(theirs) &&
                   Load<std::uint32_t>(mine + count - 4) == Load<std::uint32_t>(theirs + count - 4);
        for (std::size_t i = 0; i < count; ++i)
            if (mine[i] != theirs[i]) return false;
        return true;
    }
    template <class Word>
    static Word Load(const char* at) {
        Word word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    double Double() const {
        double value = 0;
        std::memcpy(&value, word_ + 1, sizeof value);
        return value;
    }
    char Type() const { return static_cast<char>(*word_ >> 56); }
    std::size_t Payload() const { return static_cast<std::size_t>(*word_ & 0x00FFFFFFFFFFFFFF); }

    // The words each kind of value takes; 0 for a container, which says where it ends.
    static constexpr std::array<std::uint8_t, 256> kSteps = [] {
        std::array<std::uint8_t, 256> steps{};
        steps.fill(1);
        steps['{'] = steps['['] = 0;
        steps['l'] = steps['u'] = steps['d'] = 2;
        return steps;
    }();
    static constexpr std::uint64_t kNullWord = std::uint64_t{'n'} << 56;

    const std::uint64_t* tape_ = nullptr;
    const std::uint64_t* word_ = &kNullWord;
    const std::uint8_t* strings_ = nullptr;
};

inline std::string JsonView::NumberText() const {
    if (std::int64_t integer = 0; GetInteger(integer)) return std::to_string(integer);
    return Type() == 'd' ? DoubleText(Double()) : std::string();
}

// Calls `visit` with each element of an array, in order.
template <class Visit>
void ForEachElement(const JsonView& array, Visit&& visit) {
    const std::size_t count = array.Size();
    if (count == 0) return;
    JsonView element = array.First();
    for (std::size_t i = 0; i < count; ++i, element = element.Next()) visit(element);
}

// Calls `visit` with the key and the value of each member of an object, in order.
template <class Visit>
void ForEachMember(const JsonView& object, Visit&& visit) {
    const std::size_t count = object.Size();
    if (count == 0) return;
    JsonView key = object.First();
    for (std::size_t i = 0; i < count; ++i) {
        const JsonView value = key.KeyValue();
        visit(key.Text(), value);
        key = value.Next();
    }
}

// The value of an object's first member with that key; none when it has none.
inline std::optional<JsonView> Member(const JsonView& object, std::string_view key) {
    const std::size_t count = object.Size();
    if (!object.IsObject() || count == 0) return std::nullopt;
    JsonView at = object.First();
    for (std::size_t i = 0; i < count; ++i) {
        const JsonView value = at.KeyValue();
        if (at.KeyIs(key)) return value;
        at = value.Next();
    }
    return std::nullopt;
}

} // namespace rt::serial
