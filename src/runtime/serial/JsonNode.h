#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt::serial {

enum class JsonKind : std::uint8_t { Null, Bool, Number, String, Array, Object };

// One value of a parsed JSON text (see JsonTree, which owns it). A number is kept as the
// parser read it: an integer (one beyond 64 bits is no number the parser takes; one beyond the
// signed range is saturated) or a double, which each field narrows to its own type.
class JsonNode {
public:
    JsonKind kind() const { return kind_; }
    bool IsObject() const { return kind_ == JsonKind::Object; }
    bool IsArray() const { return kind_ == JsonKind::Array; }
    bool IsString() const { return kind_ == JsonKind::String; }
    bool IsNumber() const { return kind_ == JsonKind::Number; }
    bool IsBool() const { return kind_ == JsonKind::Bool; }

    bool BoolValue() const { return kind_ == JsonKind::Bool && flag_; }
    // The decoded text of a string (or an object's key); empty for anything else.
    std::string_view Text() const { return kind_ == JsonKind::String ? std::string_view(text_, count_) : std::string_view(); }
    // A number as the shortest text that reads back to it; empty for anything else.
    std::string NumberText() const;

    // Elements of an array, members of an object; 0 for anything else.
    std::size_t Size() const { return IsArray() || IsObject() ? count_ : 0; }
    const JsonNode& Element(std::size_t index) const { return Children()[index]; }
    std::string_view MemberKey(std::size_t index) const { return Children()[2 * index].Text(); }
    const JsonNode& MemberValue(std::size_t index) const { return Children()[2 * index + 1]; }

    // A number written without fraction or exponent.
    bool IsInteger() const { return kind_ == JsonKind::Number && flag_; }
    // An integer number into `out`; false for anything else.
    bool GetInteger(std::int64_t& out) const;
    // Any number, rounded to the type; false for non-numbers and for numbers beyond the type's
    // range (`out` is then unchanged).
    bool GetFloat(float& out) const;
    bool GetDouble(double& out) const;

private:
    friend class JsonTree;
    friend struct JsonTreeBuilder;

    const JsonNode* Children() const { return this + childrenAfter_; }

    // Sixteen bytes: a save holds tens of thousands of values, and the tree is made whole
    // before it is read. Which member of the union holds the value follows from the kind.
    union {
        std::int64_t integer_ = 0;
        double double_;
        const char* text_; // a string's first byte, count_ of them
        // How far after a container its children are (count_ of them, twice that for an
        // object's keys and values): a distance holds when the tree's nodes move.
        std::uint64_t childrenAfter_;
    };
    std::uint32_t count_ = 0;
    JsonKind kind_ = JsonKind::Null;
    bool flag_ = false; // a Bool's value; for a Number, whether it is an integer
};

// Calls `visit` with each element of an array, in order.
template <class Visit>
void ForEachElement(const JsonNode& array, Visit&& visit) {
    for (std::size_t i = 0; i < array.Size(); ++i) visit(array.Element(i));
}

// Calls `visit` with the key and the value of each member of an object, in order.
template <class Visit>
void ForEachMember(const JsonNode& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.Size(); ++i) visit(object.MemberKey(i), object.MemberValue(i));
}

// A double rounded to a float; false when a float cannot hold it.
bool NarrowToFloat(double value, float& out);
// A fraction or exponent number as the shortest text that reads back to it.
std::string DoubleText(double value);

} // namespace rt::serial
