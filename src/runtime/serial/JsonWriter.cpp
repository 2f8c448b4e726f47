#include "runtime/serial/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "runtime/Utf8.h"

namespace rt::serial {

namespace {

template <class N>
void AppendNumber(std::string& out, N value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

// Shortest round-trip text of a float or double. std::to_chars on the value's own type keeps a
// float short: 0.33f gives "0.33", not the "0.33000001311302185" of its double widening. A zero
// is "0" whatever its sign: "-0" reads back as the integer 0, and a save must read back to
// what it was written from.
template <class F>
void AppendFloating(std::string& out, F value) {
    if (!std::isfinite(value) || value == 0) out += '0';
    else AppendNumber(out, value);
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t plain = 0; // start of the run not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        out += '\\';
        switch (c) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '\b': out += 'b'; break;
        case '\f': out += 'f'; break;
        case '\n': out += 'n'; break;
        case '\r': out += 'r'; break;
        case '\t': out += 't'; break;
        default:
            out += "u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out.append(text.substr(plain));
}

} // namespace

void JsonWriter::Separate() {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (level.afterKey) {
        text_ += ':';
        level.afterKey = false;
        return;
    }
    if (level.any) text_ += ',';
    level.any = true;
}

void JsonWriter::Quoted(std::string_view text) {
    text_ += '"';
    if (IsValidUtf8(text)) AppendEscaped(text_, text);
    else AppendEscaped(text_, RepairUtf8(text));
    text_ += '"';
}

void JsonWriter::Null() {
    Separate();
    text_ += "null";
}
void JsonWriter::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
}
void JsonWriter::Int(std::int64_t value) {
    Separate();
    AppendNumber(text_, value);
}
void JsonWriter::Uint(std::uint64_t value) {
    Separate();
    AppendNumber(text_, value);
}
void JsonWriter::Float(float value) {
    Separate();
    AppendFloating(text_, value);
}
void JsonWriter::Double(double value) {
    Separate();
    AppendFloating(text_, value);
}
void JsonWriter::String(std::string_view value) {
    Separate();
    Quoted(value);
}
void JsonWriter::Key(std::string_view key) {
    Separate();
    Quoted(key);
    levels_.back().afterKey = true;
}
void JsonWriter::StartObject() {
    Separate();
    text_ += '{';
    levels_.emplace_back();
}
void JsonWriter::EndObject() {
    text_ += '}';
    levels_.pop_back();
}
void JsonWriter::StartArray() {
    Separate();
    text_ += '[';
    levels_.emplace_back();
}
void JsonWriter::EndArray() {
    text_ += ']';
    levels_.pop_back();
}

std::string JsonWriter::Take() {
    levels_.clear();
    return std::exchange(text_, {});
}

} // namespace rt::serial
