#include "runtime/serial/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "runtime/FloatText.h"
#include "runtime/Utf8.h"

namespace rt::serial {

namespace {

template <class N>
void AppendNumber(std::string& out, N value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

// Shortest round-trip text of a float or double (FloatText). Written on the value's own type it
// keeps a float short: 0.33f gives "0.33", not the "0.33000001311302185" of its double widening. A zero
// is "0" whatever its sign: "-0" reads back as the integer 0, and a save must read back to
// what it was written from.
template <class F>
void AppendFloating(std::string& out, F value) {
    if (!std::isfinite(value) || value == 0) {
        out += '0';
        return;
    }
    char text[64];
    out.append(text, FloatToText(value, text, sizeof text));
}

// Whether a byte needs more than copying: an escape, or a look at the UTF-8 it belongs to.
bool Plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* plain = begin; // start of the run not yet copied
    for (const char* p = begin; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(plain, p);
        plain = p + 1;
        const char escape[] = {'\\', c == '"' ? '"' : c == '\\' ? '\\' : c == '\b' ? 'b' : c == '\f' ? 'f' : c == '\n' ? 'n' : c == '\r' ? 'r' : c == '\t' ? 't' : 'u'};
        out.append(escape, 2);
        if (escape[1] == 'u') {
            const char hex[] = {'0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(hex, 4);
        }
    }
    out.append(plain, end);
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
    // Keys and most texts are plain ASCII: copied at once.
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && Plain(static_cast<unsigned char>(*p))) ++p;
    if (p == end) text_.append(text.data(), text.size());
    else if (IsValidUtf8(text)) AppendEscaped(text_, text);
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
void JsonWriter::RawNumber(std::string_view text) { Raw(text); }
void JsonWriter::Raw(std::string_view json) {
    Separate();
    text_.append(json);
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
