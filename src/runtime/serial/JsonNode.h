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

    bool BoolValue() const { return boolValue_; }
    // The decoded text of a string (or an object's key).
    std::string_view Text() const { return text_; }
    // A number as the shortest text that reads back to it; empty for anything else.
    std::string NumberText() const;

    // Elements of an array, members of an object; 0 for anything else.
    std::size_t Size() const { return count_; }
    const JsonNode& Element(std::size_t index) const { return children_[index]; }
    std::string_view MemberKey(std::size_t index) const { return children_[2 * index].text_; }
    const JsonNode& MemberValue(std::size_t index) const { return children_[2 * index + 1]; }

    // A number written without fraction or exponent.
    bool IsInteger() const { return kind_ == JsonKind::Number && isInteger_; }
    // An integer number into `out`; false for anything else.
    bool GetInteger(std::int64_t& out) const;
    // Any number, rounded to the type; false for non-numbers and for numbers beyond the type's
    // range (`out` is then unchanged).
    bool GetFloat(float& out) const;
    bool GetDouble(double& out) const;

private:
    friend class JsonTree;
    friend struct JsonTreeBuilder;

    JsonKind kind_ = JsonKind::Null;
    bool boolValue_ = false;
    bool isInteger_ = false;
    std::uint32_t count_ = 0;
    std::uint32_t first_ = 0; // index of the first child while the tree is being built
    std::string_view text_;
    const JsonNode* children_ = nullptr;
    std::int64_t integer_ = 0;
    double double_ = 0;
};

} // namespace rt::serial
