/*
 * Turns the rival colonies of a decoded save graph into JSON text. The shared reader checks each
 * list of colonies or rooms and resolves its elements, which are then written member by member in
 * stored order. A list that fails its check throws, so no partial text is returned.
 */
#include "persistence/legacy/LegacyRivals.h"

#include <cmath>

#include "persistence/legacy/LegacyRecordReader.h"
#include "runtime/serial/JsonWriter.h"

namespace myrmica {

namespace {

// One member's value, when it is a number, a flag or a text; false for anything else.
bool WriteScalar(rt::serial::JsonWriter& out, const NrbfGraph& graph, std::string_view name, const NrbfValue& value) {
    // Called only once the value is known to be writable, so a refused member leaves no key
    // without a value.
    const auto key = [&] { out.Key(name); };
    // clang-format off
    switch (value.kind) {
    case NrbfValue::Kind::Boolean: key(); out.Bool(value.boolean); return true;
    case NrbfValue::Kind::Integer: key(); out.Int(value.integer); return true;
    case NrbfValue::Kind::Real:
        // JSON has no notation for NaN or infinity.
        if (!std::isfinite(value.real)) return false;
        key();
        out.Double(value.real);
        return true;
    case NrbfValue::Kind::Text: key(); out.String(graph.texts[value.index]); return true;
    case NrbfValue::Kind::Null: key(); out.String(""); return true; // an absent text
    case NrbfValue::Kind::Object: break;
    }
    // clang-format on
    const NrbfObject* object = graph.Find(value);
    if (!object) return false;
    if (object->kind == NrbfObject::Kind::String) {
        key();
        out.String(object->text);
        return true;
    }
    const NrbfValue* number = object->Member("value__");
    if (!number || number->kind != NrbfValue::Kind::Integer) return false;
    key();
    out.Int(number->integer);
    return true;
}

// Rooms go through this same function. Each record resolved by `reader` uses up its budget, so
// room lists that lead back to themselves end in an NrbfError instead of endless recursion.
void WriteRecord(rt::serial::JsonWriter& out, const NrbfGraph& graph, LegacyRecordReader& reader, const NrbfObject& record) {
    out.StartObject();
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        const std::string& name = record.layout->memberNames[i];
        if (name != "roomList") {
            WriteScalar(out, graph, name, record.values[i]);
            continue;
        }
        // A null list yields nothing and the member is left out; an empty one is written as [].
        if (const auto rooms = reader.Records(record.values[i], LegacyRivals::kRoomType, "roomList")) {
            out.Key(name);
            out.StartArray();
            for (const NrbfObject* room : *rooms) WriteRecord(out, graph, reader, *room);
            out.EndArray();
        }
    }
    out.EndObject();
}

} // namespace

std::string LegacyRivals::ToJson(const NrbfGraph& graph, LegacyRecordReader& reader, const NrbfValue* activeAI) {
    rt::serial::JsonWriter out;
    out.StartArray();
    if (activeAI)
        if (const auto colonies = reader.Records(*activeAI, kColonyType, "activeAI"))
            for (const NrbfObject* colony : *colonies) WriteRecord(out, graph, reader, *colony);
    out.EndArray();
    return out.Take();
}

} // namespace myrmica
