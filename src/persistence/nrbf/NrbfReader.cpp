/*
 * Walks the records from front to back and turns their nesting into a flat map of objects that
 * point to each other by id. Read takes the header, then top-level records until the end record,
 * then runs CheckGraph. Record picks the reader for a type, and ClassRecord and ArrayRecord come
 * back to it for their members and elements. An object enters the graph only once its contents are
 * read, and a reference is kept as a bare id that may name an object further on, so only
 * CheckGraph can tell whether it resolves. Libraries and class layouts, by contrast, must come
 * before the records that use them.
 */
#include "persistence/nrbf/NrbfReader.h"

#include <utility>
#include <vector>

#include "persistence/nrbf/NrbfError.h"

namespace myrmica {

namespace {

// Record types of the format.
enum : std::uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// How a member or an array's elements are written.
enum : std::uint8_t {
    kTypePrimitive = 0,
    kTypeString = 1,
    kTypeObject = 2,
    kTypeSystemClass = 3,
    kTypeClass = 4,
    kTypeObjectArray = 5,
    kTypeStringArray = 6,
    kTypePrimitiveArray = 7,
};

// The fewest bytes one primitive value of the kind takes; 0 for a kind that is no value.
std::size_t PrimitiveBytes(std::uint8_t type) {
    // clang-format off
    switch (type) {
    case 1: case 2: case 3: case 5: case 10: return 1; // bool, byte, char, decimal (as text), sbyte
    case 7: case 14: return 2;
    case 8: case 11: case 15: return 4;
    case 6: case 9: case 12: case 13: case 16: return 8;
    default: return 0;
    }
    // clang-format on
}

std::string RecordName(std::uint8_t type) { return "record type " + std::to_string(type); }

} // namespace

NrbfGraph NrbfReader::Read(std::string_view bytes, const TypeResolver& resolve) {
    // The reader holds `resolve` by reference, which suffices because it lives no longer than this
    // call.
    NrbfReader reader(bytes, resolve);
    reader.Header();
    for (;;) {
        const std::uint8_t type = reader.NextRecordType();
        if (type == kMessageEnd) break;
        switch (type) {
        case kMemberPrimitiveTyped:
        case kMemberReference:
        case kObjectNull:
        case kObjectNullMultiple256:
        case kObjectNullMultiple: reader.in_.Fail("a value outside any object");
        // The value returned can be dropped: the object is already in the graph under its id.
        default: reader.Record(type, 0);
        }
    }
    if (!reader.in_.AtEnd()) reader.in_.Fail("bytes after the end record");
    reader.CheckGraph();
    return std::move(reader.graph_);
}

void NrbfReader::Header() {
    // Left() is tested first so that an empty input gets this message too, instead of the cursor's
    // own about a file that ends early.
    if (in_.Left() == 0 || in_.Byte() != kHeader) throw NrbfError("not a binary save: it does not start with a serialization header");
    graph_.rootId = in_.Int32();
    in_.Int32(); // the header id, which nothing refers to
    const std::int32_t major = in_.Int32(), minor = in_.Int32();
    if (major != 1 || minor != 0)
        in_.Fail("a serialization header of version " + std::to_string(major) + "." + std::to_string(minor) + ", not 1.0");
}

std::uint8_t NrbfReader::NextRecordType() {
    std::uint8_t type = in_.Byte();
    // Library records may stand several in a row, and also between the members of an object, so
    // Read, ClassRecord and RecordElements all fetch their types through here.
    while (type == kBinaryLibrary) {
        Library();
        type = in_.Byte();
    }
    return type;
}

void NrbfReader::Library() {
    const std::int32_t id = in_.Int32();
    std::string name = in_.LengthPrefixedString();
    if (!libraries_.emplace(id, std::move(name)).second) in_.Fail("library id " + std::to_string(id) + " defined twice");
}

// Refuses a duplicate before the contents are read, but does not reserve the id, which is why
// Define has to check again.
std::int32_t NrbfReader::NewObjectId() {
    const std::int32_t id = in_.Int32();
    if (graph_.objects.contains(id)) in_.Fail("object id " + std::to_string(id) + " defined twice");
    return id;
}

// Moves the finished object into the graph and gives back a value holding just its id, for the
// parent to store.
NrbfValue NrbfReader::Define(std::int32_t id, NrbfObject object) {
    // An object within this one may have taken the id meanwhile.
    if (!graph_.objects.emplace(id, std::move(object)).second) in_.Fail("object id " + std::to_string(id) + " defined twice");
    return NrbfValue::Object(id);
}

// Reads one record whose type byte is already consumed and returns what its parent should hold: an
// id for an object or a reference, the value itself for a primitive, or null.
NrbfValue NrbfReader::Record(std::uint8_t type, int depth) {
    // Top-level records have depth 0 and each nested one adds 1, so depth 32 is still read and 33
    // is refused. This bounds the recursion, whatever the file says.
    if (depth > kMaxDepth) in_.Fail("records nested more than " + std::to_string(kMaxDepth) + " deep");
    switch (type) {
    case kClassWithId:
    case kSystemClassWithMembers:
    case kClassWithMembers:
    case kSystemClassWithMembersAndTypes:
    case kClassWithMembersAndTypes: return ClassRecord(type, depth);
    case kBinaryArray:
    case kArraySinglePrimitive:
    case kArraySingleObject:
    case kArraySingleString: return ArrayRecord(type, depth);
    case kBinaryObjectString: {
        const std::int32_t id = NewObjectId();
        NrbfObject text;
        text.kind = NrbfObject::Kind::String;
        text.text = in_.LengthPrefixedString();
        return Define(id, std::move(text));
    }
    case kMemberPrimitiveTyped: {
        const std::uint8_t primitive = in_.Byte();
        return Primitive(primitive);
    }
    case kMemberReference: return NrbfValue::Object(in_.Int32());
    case kObjectNull: return {};
    case kObjectNullMultiple256:
    case kObjectNullMultiple: in_.Fail("a run of nulls outside an array");
    // NextRecordType consumes library records, so none arrives here; a second header does, and is
    // refused as unknown.
    default: in_.Fail(type == kMessageEnd ? "the end record inside an object" : "unknown " + RecordName(type));
    }
}

// After its own id, the record either names an earlier object whose layout it shares or declares a
// layout in full. The member values follow in both cases, in the layout's order.
NrbfValue NrbfReader::ClassRecord(std::uint8_t type, int depth) {
    const std::int32_t id = NewObjectId();
    std::shared_ptr<const NrbfClassLayout> layout;
    if (type == kClassWithId) {
        const std::int32_t metadataId = in_.Int32();
        const auto found = layouts_.find(metadataId);
        if (found == layouts_.end())
            in_.Fail("a record of the class of object " + std::to_string(metadataId) + ", which is no record before it");
        layout = found->second;
    } else {
        auto declared = std::make_shared<NrbfClassLayout>();
        std::string typeName = in_.LengthPrefixedString();
        // Two bytes are the least a member can take: one for the length of its name and one for
        // its value. This bounds the count before memory is reserved for it.
        const std::int32_t members = in_.Count("member count", 2);
        declared->memberNames.reserve(static_cast<std::size_t>(members));
        for (std::int32_t i = 0; i < members; ++i) declared->memberNames.push_back(in_.LengthPrefixedString());
        // Without types, each member is led by a record type byte, and a primitive states its own
        // kind in a kMemberPrimitiveTyped record.
        declared->withTypes = type == kClassWithMembersAndTypes || type == kSystemClassWithMembersAndTypes;
        if (declared->withTypes) {
            declared->binaryTypes.resize(static_cast<std::size_t>(members));
            declared->primitiveTypes.resize(static_cast<std::size_t>(members));
            // The binary types of all members come first, and the details of those that have any
            // follow as a second list, so one loop cannot read both.
            for (auto& binaryType : declared->binaryTypes) {
                binaryType = in_.Byte();
                if (binaryType > kTypePrimitiveArray) in_.Fail("a member of unknown binary type " + std::to_string(binaryType));
            }
            for (std::size_t i = 0; i < declared->binaryTypes.size(); ++i) {
                switch (declared->binaryTypes[i]) {
                case kTypePrimitive:
                case kTypePrimitiveArray:
                    declared->primitiveTypes[i] = in_.Byte();
                    // Checking the kind here means that Primitive never meets an unknown one when
                    // it reads this member's values.
                    if (PrimitiveBytes(declared->primitiveTypes[i]) == 0)
                        in_.Fail("a member of unknown primitive type " + std::to_string(declared->primitiveTypes[i]));
                    break;
                // The declared class name is read only to get past it: an object's type comes from
                // its own record.
                case kTypeSystemClass: in_.LengthPrefixedString(); break;
                case kTypeClass:
                    in_.LengthPrefixedString();
                    in_.Int32(); // the library of the member's declared class
                    break;
                default: break;
                }
            }
        }
        // The two system record types carry no library id, so the resolver is given this name for
        // them.
        std::string library = "mscorlib";
        if (type == kClassWithMembersAndTypes || type == kClassWithMembers) {
            const std::int32_t libraryId = in_.Int32();
            const auto found = libraries_.find(libraryId);
            if (found == libraries_.end()) in_.Fail("a record of library " + std::to_string(libraryId) + ", which the file never defines");
            library = found->second;
        }
        // Asked once for each declaration and before any member is read, so an unmapped type stops
        // the read here. Records that reuse the layout share the mapped name.
        std::optional<std::string> mapped = resolve_(typeName, library);
        if (!mapped) in_.Fail("the type \"" + typeName + "\" is none of the game's records");
        declared->typeName = std::move(*mapped);
        layout = std::move(declared);
    }
    // Entered before the members are read, so that a nested record of the same class can already
    // name this id. A record that reused a layout is entered as well, and later ones may refer to
    // either id.
    layouts_.emplace(id, layout);

    NrbfObject record;
    record.layout = layout;
    record.values.reserve(layout->memberNames.size());
    for (std::size_t i = 0; i < layout->memberNames.size(); ++i) {
        // A primitive of declared type stands bare, with no record type byte before it; reading
        // one here would swallow part of the value.
        if (layout->withTypes && layout->binaryTypes[i] == kTypePrimitive) {
            record.values.push_back(Primitive(layout->primitiveTypes[i]));
            continue;
        }
        const std::uint8_t next = NextRecordType();
        // Each member adds exactly one value, which keeps `values` in step with `memberNames`. A
        // run would cover several members at once.
        if (next == kObjectNullMultiple256 || next == kObjectNullMultiple) in_.Fail("a run of nulls among a record's members");
        record.values.push_back(Record(next, depth + 1));
    }
    return Define(id, std::move(record));
}

// Reads any of the four array records into one flat list; several dimensions become a single
// length. The branches settle the length and the element type, and the elements are then read the
// same way for all.
NrbfValue NrbfReader::ArrayRecord(std::uint8_t type, int depth) {
    const std::int32_t id = NewObjectId();
    NrbfObject array;
    array.kind = NrbfObject::Kind::Array;
    // Object and string arrays state no element type and keep kTypeObject, which sends them to
    // RecordElements.
    std::uint8_t elementType = kTypeObject, primitive = 0;
    if (type == kBinaryArray) {
        const std::uint8_t shape = in_.Byte();
        if (shape > 5) in_.Fail("an array of unknown shape " + std::to_string(shape));
        // Each dimension has a length of four bytes, so the rank is held to what the file can
        // supply.
        const std::int32_t rank = in_.Count("rank", 4);
        if (rank < 1) in_.Fail("an array of rank 0");
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t length = in_.Int32();
            if (length < 0) in_.Fail("an array of negative length");
            total *= length;
            // Tested after every dimension, so the product stays within 64 bits: both factors are
            // at most 2^31 - 1. Lengths 3 and 4 give 12, while 70000 by 70000 is refused.
            if (total > INT32_MAX) in_.Fail("an array of more than 2^31 - 1 elements");
        }
        if (shape >= 3)
            for (std::int32_t i = 0; i < rank; ++i) in_.Int32(); // lower bounds: the elements are read in order all the same
        array.length = total;
        elementType = in_.Byte();
        switch (elementType) {
        case kTypePrimitive:
        case kTypePrimitiveArray:
            primitive = in_.Byte();
            // For an array of primitive arrays the kind is checked and then left unused, as its
            // elements are read as records.
            if (PrimitiveBytes(primitive) == 0) in_.Fail("an array of unknown primitive type " + std::to_string(primitive));
            break;
        case kTypeSystemClass: in_.LengthPrefixedString(); break;
        case kTypeClass:
            in_.LengthPrefixedString();
            in_.Int32();
            break;
        case kTypeString:
        case kTypeObject:
        case kTypeObjectArray:
        case kTypeStringArray: break;
        default: in_.Fail("an array of unknown binary type " + std::to_string(elementType));
        }
    } else if (type == kArraySinglePrimitive) {
        const std::int32_t length = in_.Int32();
        primitive = in_.Byte();
        const std::size_t each = PrimitiveBytes(primitive);
        if (each == 0) in_.Fail("an array of unknown primitive type " + std::to_string(primitive));
        if (length < 0 || static_cast<std::uint64_t>(length) * each > in_.Left())
            in_.Fail("an array of " + std::to_string(length) + " values, more than the file has bytes for");
        array.length = length;
        elementType = kTypePrimitive;
    } else {
        // This length is not held against the bytes left, since one short run of nulls can stand
        // for many elements. Nothing is reserved from it either.
        const std::int32_t length = in_.Int32();
        if (length < 0) in_.Fail("an array of negative length");
        array.length = length;
    }

    if (elementType == kTypePrimitive) {
        // Has to come before the reserve: a kBinaryArray length has not been compared with the
        // bytes left, and a few bytes could otherwise claim memory for 2^31 - 1 values.
        if (static_cast<std::uint64_t>(array.length) * PrimitiveBytes(primitive) > in_.Left())
            in_.Fail("an array of " + std::to_string(array.length) + " values, more than the file has bytes for");
        array.elements.reserve(static_cast<std::size_t>(array.length));
        for (std::int64_t i = 0; i < array.length; ++i) array.elements.emplace_back(i, Primitive(primitive));
    } else {
        RecordElements(array, depth);
    }
    return Define(id, std::move(array));
}

// Fills `elements` with the values that are not null, each with its index, so gaps stand for
// nulls: a value, a null and a value give the indexes 0 and 2.
void NrbfReader::RecordElements(NrbfObject& array, int depth) {
    for (std::int64_t i = 0; i < array.length;) {
        const std::uint8_t type = NextRecordType();
        if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
            const std::int64_t nulls = type == kObjectNullMultiple256 ? in_.Byte() : in_.Int32();
            // With length 10 and i at 4, a run of 6 ends the array and 7 is refused. A run of 0
            // would make no progress, and a negative one would step back over indexes already
            // filled.
            if (nulls < 1 || nulls > array.length - i) in_.Fail("a run of " + std::to_string(nulls) + " nulls that does not fit its array");
            i += nulls;
            continue;
        }
        const NrbfValue value = Record(type, depth + 1);
        if (value.kind != NrbfValue::Kind::Null) array.elements.emplace_back(i, value);
        ++i;
    }
}

NrbfValue NrbfReader::Primitive(std::uint8_t type) {
    switch (type) {
    case 1: return NrbfValue::Boolean(in_.Byte() != 0);
    case 2: return NrbfValue::Integer(in_.Byte());
    case 3:
    case 5: {
        // A char, or a decimal (written as its text).
        graph_.texts.push_back(type == 3 ? in_.Utf8Char() : in_.LengthPrefixedString());
        return NrbfValue::Text(static_cast<std::uint32_t>(graph_.texts.size() - 1));
    }
    case 6: return NrbfValue::Real(in_.Double());
    case 7: return NrbfValue::Integer(in_.Int16());
    case 8: return NrbfValue::Integer(in_.Int32());
    case 9:
    case 12:
    case 13: return NrbfValue::Integer(in_.Int64()); // long, time span and date in ticks
    // The signed cast turns the byte 0xFF into -1, where type 2 gives 255.
    case 10: return NrbfValue::Integer(static_cast<std::int8_t>(in_.Byte()));
    case 11: return NrbfValue::Real(in_.Single());
    case 14: return NrbfValue::Integer(in_.UInt16());
    case 15: return NrbfValue::Integer(in_.UInt32());
    case 16: {
        const std::uint64_t value = in_.UInt64();
        // Integer values are signed, so one above INT64_MAX is held at that limit instead of
        // turning negative.
        return NrbfValue::Integer(value > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(value));
    }
    default: in_.Fail("a value of unknown primitive type " + std::to_string(type));
    }
}

void NrbfReader::CheckGraph() const {
    const NrbfObject* root = graph_.Find(graph_.rootId);
    // The whole file has been read by now, so these errors name objects and not a byte position.
    if (!root) throw NrbfError("the root object " + std::to_string(graph_.rootId) + " is never defined");
    if (root->kind != NrbfObject::Kind::Record) throw NrbfError("the root object is not a record");

    // Lists the ids an object names, repeats included. Records fill `values`, arrays fill
    // `elements`, and strings yield an empty list.
    const auto children = [](const NrbfObject& object) {
        std::vector<std::int32_t> ids;
        for (const NrbfValue& v : object.values)
            if (v.kind == NrbfValue::Kind::Object) ids.push_back(v.id);
        for (const auto& element : object.elements)
            if (element.second.kind == NrbfValue::Kind::Object) ids.push_back(element.second.id);
        return ids;
    };
    // Covers all objects, also those the root does not reach, and has to run before the walk
    // below, which uses what Find returns without a null test.
    for (const auto& [id, object] : graph_.objects)
        for (const std::int32_t child : children(object))
            if (!graph_.objects.contains(child))
                throw NrbfError("object " + std::to_string(id) + " refers to object " + std::to_string(child) +
                                ", which the file never defines");

    // Depth first from the root without recursion; meeting an object that is still open
    // is a cycle. Objects reached twice otherwise (shared strings, shared empty arrays) are fine.
    enum class Mark : std::uint8_t { Open, Done };
    std::unordered_map<std::int32_t, Mark> marks;
    // One object on the current path, with the children still to visit; they are taken from the
    // back.
    struct Frame {
        std::int32_t id;
        std::vector<std::int32_t> next;
    };
    std::vector<Frame> stack;
    stack.push_back({graph_.rootId, children(*root)});
    marks[graph_.rootId] = Mark::Open;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next.empty()) {
            // Say root 1 names 2 and 3, and 2 names 3. Object 3 is visited first and marked Done,
            // so meeting it again under 2 is passed over. Had 2 named 1, which is still Open, the
            // walk would throw.
            marks[top.id] = Mark::Done;
            stack.pop_back();
            continue;
        }
        const std::int32_t child = top.next.back();
        // Taken off before the push below, which may move the frames and leave `top` dangling.
        top.next.pop_back();
        const auto mark = marks.find(child);
        if (mark == marks.end()) {
            marks[child] = Mark::Open;
            std::vector<std::int32_t> next = children(*graph_.Find(child));
            stack.push_back({child, std::move(next)});
        } else if (mark->second == Mark::Open) {
            throw NrbfError("object " + std::to_string(child) + " refers back to itself through its members");
        }
    }
}

} // namespace myrmica
