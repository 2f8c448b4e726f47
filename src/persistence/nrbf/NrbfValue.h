#pragma once
#include <cstdint>

namespace myrmica {

// One member or array element of a binary save: nothing, a primitive, or one of the file's
// objects (a record, an array or a string) by its id. Texts of primitives (a char, a decimal)
// are kept in the graph, `index` naming them.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Real, Text, Object };

    Kind kind = Kind::Null;
    union {
        bool boolean;
        std::int64_t integer;
        double real;
        std::int32_t id;     // Object
        std::uint32_t index; // Text
    };

    NrbfValue() : integer(0) {}
    static NrbfValue Boolean(bool v) {
        NrbfValue value;
        value.kind = Kind::Boolean;
        value.boolean = v;
        return value;
    }
    static NrbfValue Integer(std::int64_t v) {
        NrbfValue value;
        value.kind = Kind::Integer;
        value.integer = v;
        return value;
    }
    static NrbfValue Real(double v) {
        NrbfValue value;
        value.kind = Kind::Real;
        value.real = v;
        return value;
    }
    static NrbfValue Text(std::uint32_t at) {
        NrbfValue value;
        value.kind = Kind::Text;
        value.index = at;
        return value;
    }
    static NrbfValue Object(std::int32_t objectId) {
        NrbfValue value;
        value.kind = Kind::Object;
        value.id = objectId;
        return value;
    }
};

} // namespace myrmica
