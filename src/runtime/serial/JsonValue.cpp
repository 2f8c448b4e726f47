/*
 * Builds values that own both a JSON text and the tree parsed from it. A node from elsewhere is
 * first written out as text by one recursive template that serves both node types. That text then
 * takes the same parsing path as any other, so the value needs nothing of its source afterwards.
 */
#include "runtime/serial/JsonValue.h"

#include "runtime/serial/JsonWriter.h"

namespace rt::serial {

namespace {

const std::string kEmptyArray = "[]";

} // namespace

JsonValue::JsonValue() : JsonValue(FromText(kEmptyArray)) {}

JsonValue JsonValue::FromText(std::string_view text) {
    auto parsed = std::make_shared<Parsed>();
    parsed->text.assign(text);
    // A failed parse leaves the tree's root null, so text and tree are replaced together to keep
    // them in agreement.
    if (!parsed->tree.Parse(parsed->text)) {
        parsed->text = kEmptyArray;
        parsed->tree.Parse(parsed->text);
    }
    return JsonValue(std::move(parsed));
}

namespace {

template <class Node>
JsonValue Copied(const Node& node) {
    JsonWriter writer;
    WriteNode(writer, node);
    return JsonValue::FromText(writer.Take());
}

template <class Node>
void Write(JsonWriter& writer, const Node& node) {
    switch (node.kind()) {
    case JsonKind::Null: writer.Null(); break;
    case JsonKind::Bool: writer.Bool(node.BoolValue()); break;
    // Integers beyond the signed range were saturated on reading: 18446744073709551615 is written
    // as 9223372036854775807.
    case JsonKind::Number: writer.RawNumber(node.NumberText()); break;
    case JsonKind::String: writer.String(node.Text()); break;
    case JsonKind::Array:
        writer.StartArray();
        ForEachElement(node, [&writer](const Node& element) { Write(writer, element); });
        writer.EndArray();
        break;
    case JsonKind::Object:
        writer.StartObject();
        ForEachMember(node, [&writer](std::string_view key, const Node& value) {
            writer.Key(key);
            Write(writer, value);
        });
        writer.EndObject();
        break;
    }
}

} // namespace

JsonValue JsonValue::FromNode(const JsonNode& node) { return Copied(node); }
JsonValue JsonValue::FromNode(const JsonView& node) { return Copied(node); }

void WriteNode(JsonWriter& writer, const JsonNode& node) { Write(writer, node); }
void WriteNode(JsonWriter& writer, const JsonView& node) { Write(writer, node); }

} // namespace rt::serial
