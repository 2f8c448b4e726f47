#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "persistence/nrbf/NrbfByteCursor.h"
#include "persistence/nrbf/NrbfGraph.h"

namespace myrmica {

// Reads the binary serialization format of the older release's save (the openly published
// .NET remoting binary format) into plain data. The bytes come from outside, so the reader
// trusts none of them: every count and length is bounded by the bytes left, every record
// class must be one the game maps to its own records (`TypeResolver`), every object id a
// value names must be defined, and no object may refer back to itself. Anything else ends
// the read with an NrbfError saying why and where.
class NrbfReader {
public:
    // The game's name for a record class of the file (type name, library name), or nothing
    // when the class is none of the game's records.
    using TypeResolver = std::function<std::optional<std::string>(std::string_view typeName, std::string_view library)>;

    // Records within records, beyond which a file is refused rather than read on.
    static constexpr int kMaxDepth = 32;

    static NrbfGraph Read(std::string_view bytes, const TypeResolver& resolve);

private:
    NrbfReader(std::string_view bytes, const TypeResolver& resolve) : in_(bytes), resolve_(resolve) {}

    void Header();
    // The type of the next record, after any library records before it.
    std::uint8_t NextRecordType();
    NrbfValue Record(std::uint8_t type, int depth);
    NrbfValue ClassRecord(std::uint8_t type, int depth);
    NrbfValue ArrayRecord(std::uint8_t type, int depth);
    NrbfValue Primitive(std::uint8_t primitiveType);
    // Elements that are records (objects, strings, references, nulls and runs of nulls).
    void RecordElements(NrbfObject& array, int depth);
    void Library();
    std::int32_t NewObjectId();
    NrbfValue Define(std::int32_t id, NrbfObject object);
    // After the end record: the root is a record, every id named is defined, no cycle.
    void CheckGraph() const;

    NrbfByteCursor in_;
    const TypeResolver& resolve_;
    NrbfGraph graph_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassLayout>> layouts_;
};

} // namespace myrmica
