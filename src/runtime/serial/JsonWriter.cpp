#include "runtime/serial/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>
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

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Nonzero when a byte of `word` is below `limit` (at most 0x80), zero when none is.
constexpr std::uint64_t BytesBelow(std::uint64_t word, std::uint8_t limit) { return (word - kOnes * limit) & ~word & kHighs; }
constexpr std::uint64_t BytesEqual(std::uint64_t word, std::uint8_t c) { return BytesBelow(word ^ (kOnes * c), 1); }

std::uint64_t Word(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The length of the run of plain bytes at the start of the text, eight bytes at a time.
std::size_t PlainRun(const char* p, const char* end) {
    const char* const begin = p;
    while (end - p >= 8) {
        const std::uint64_t word = Word(p);
        if ((BytesBelow(word, 0x20) | (word & kHighs) | BytesEqual(word, '"') | BytesEqual(word, '\\')) != 0) break;
        p += 8;
    }
    while (p != end && Plain(static_cast<unsigned char>(*p))) ++p;
    return static_cast<std::size_t>(p - begin);
}

// The length of the run of bytes that need no escape (any but control characters, the quote
// and the backslash), eight bytes at a time.
std::size_t UnescapedRun(const char* p, const char* end) {
    const char* const begin = p;
    while (end - p >= 8) {
        const std::uint64_t word = Word(p);
        if ((BytesBelow(word, 0x20) | BytesEqual(word, '"') | BytesEqual(word, '\\')) != 0) break;
        p += 8;
    }
    while (p != end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == '"' || c == '\\') break;
        ++p;
    }
    return static_cast<std::size_t>(p - begin);
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const std::size_t run = UnescapedRun(p, end);
        out.append(p, run);
        p += run;
        if (p == end) break;
        const auto c = static_cast<unsigned char>(*p++);
        const char escape[] = {'\\', c == '"'    ? '"'
                                     : c == '\\' ? '\\'
                                     : c == '\b' ? 'b'
                                     : c == '\f' ? 'f'
                                     : c == '\n' ? 'n'
                                     : c == '\r' ? 'r'
                                     : c == '\t' ? 't'
                                                 : 'u'};
        out.append(escape, 2);
        if (escape[1] == 'u') {
            const char hex[] = {'0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(hex, 4);
        }
    }
}

} // namespace

void JsonWriter::Separate() {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (level.afterKey) { // the key wrote the colon
        level.afterKey = false;
        return;
    }
    if (level.any) text_ += ',';
    level.any = true;
}

void JsonWriter::Quoted(std::string_view text) {
    text_ += '"';
    // Keys and most texts are plain ASCII: copied at once.
    if (PlainRun(text.data(), text.data() + text.size()) == text.size()) text_.append(text.data(), text.size());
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
    text_ += ':';
    levels_.back().afterKey = true;
}
void JsonWriter::FieldName(std::string_view name) {
    Level& level = levels_.back();
    if (level.any) text_ += ',';
    level.any = true;
    level.afterKey = true;
    text_ += '"';
    text_.append(name.data(), name.size());
    text_.append("\":", 2);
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
