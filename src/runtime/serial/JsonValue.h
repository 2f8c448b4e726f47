#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/serial/JsonNode.h"
#include "runtime/serial/JsonTree.h"
#include "runtime/serial/JsonView.h"

namespace rt::serial {

class JsonWriter;

// A JSON value kept whole, for a record whose type belongs to code above the holder's: the
// holder reads and writes it as it stands, and the owner of the type reads its records from
// root(). A fresh value is an empty array. Copies share the parsed text.
class JsonValue {
public:
    JsonValue();
    // `text` must be exactly one JSON value; anything else gives an empty array.
    static JsonValue FromText(std::string_view text);
    // A copy of a node of another tree.
    static JsonValue FromNode(const JsonNode& node);
    static JsonValue FromNode(const JsonView& node);

    const JsonNode& root() const { return parsed_->tree.root(); }
    // The value as compact JSON.
    const std::string& text() const { return parsed_->text; }

    bool operator==(const JsonValue& other) const { return text() == other.text(); }

private:
    struct Parsed {
        std::string text;
        JsonTree tree;
    };
    explicit JsonValue(std::shared_ptr<const Parsed> parsed) : parsed_(std::move(parsed)) {}
    std::shared_ptr<const Parsed> parsed_;
};

// Writes a parsed node as it was read (numbers as their shortest text).
void WriteNode(JsonWriter& writer, const JsonNode& node);
void WriteNode(JsonWriter& writer, const JsonView& node);

} // namespace rt::serial
