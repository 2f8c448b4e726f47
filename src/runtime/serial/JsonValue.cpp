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
    if (!parsed->tree.Parse(parsed->text)) {
        parsed->text = kEmptyArray;
        parsed->tree.Parse(parsed->text);
    }
    return JsonValue(std::move(parsed));
}

JsonValue JsonValue::FromNode(const JsonNode& node) {
    JsonWriter writer;
    WriteNode(writer, node);
    return FromText(writer.Take());
}

void WriteNode(JsonWriter& writer, const JsonNode& node) {
    switch (node.kind()) {
    case JsonKind::Null: writer.Null(); break;
    case JsonKind::Bool: writer.Bool(node.BoolValue()); break;
    case JsonKind::Number: writer.RawNumber(node.Text()); break;
    case JsonKind::String: writer.String(node.Text()); break;
    case JsonKind::Array:
        writer.StartArray();
        for (std::size_t i = 0; i < node.Size(); ++i) WriteNode(writer, node.Element(i));
        writer.EndArray();
        break;
    case JsonKind::Object:
        writer.StartObject();
        for (std::size_t i = 0; i < node.Size(); ++i) {
            writer.Key(node.MemberKey(i));
            WriteNode(writer, node.MemberValue(i));
        }
        writer.EndObject();
        break;
    }
}

} // namespace rt::serial
