#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace myrmica {

// The type and member names of a record class as the file first declares them; later records
// of the same class share it.
struct NrbfClassLayout {
    // After the type-name mapping.
    std::string typeName;
    std::vector<std::string> memberNames;
    // How each member's value is written: the binary type, and for primitives their kind.
    std::vector<std::uint8_t> binaryTypes;
    std::vector<std::uint8_t> primitiveTypes;
    bool withTypes = false;
};

} // namespace myrmica
