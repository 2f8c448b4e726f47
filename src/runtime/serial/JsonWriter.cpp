#include "runtime/serial/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "runtime/FloatText.h"
#include "runtime/Utf8.h"

namespace rt::serial {

namespace {

// Shortest round-trip text of a float or double (FloatText). Written on the value's own type it
// keeps a float short: 0.33f gives "0.33", not the "0.33000001311302185" of its double widening. A zero
// is "0" whatever its sign: "-0" reads back as the integer 0, and a save must read back to
// what it was written from. At most kFloatRoom bytes.
constexpr std::size_t kFloatRoom = 64;
template <class F>
char* WriteFloating(char* at, F value) {
    if (!std::isfinite(value) || value == 0) {
        *at = '0';
        return at + 1;
    }
    return at + FloatToText(value, at, kFloatRoom);
}

// The most an integer takes: 20 digits and a sign.
constexpr std::size_t kIntegerRoom = 24;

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

// An escape takes at most six bytes for each byte of the text.
constexpr std::size_t kEscapeGrowth = 6;

char* WriteEscaped(char* at, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const std::size_t run = UnescapedRun(p, end);
        std::memcpy(at, p, run);
        at += run;
        p += run;
        if (p == end) break;
        const auto c = static_cast<unsigned char>(*p++);
        *at++ = '\\';
        *at++ = c == '"'    ? '"'
                : c == '\\' ? '\\'
                : c == '\b' ? 'b'
                : c == '\f' ? 'f'
                : c == '\n' ? 'n'
                : c == '\r' ? 'r'
                : c == '\t' ? 't'
                            : 'u';
        if (at[-1] == 'u') {
            *at++ = '0';
            *at++ = '0';
            *at++ = kHex[c >> 4];
            *at++ = kHex[c & 0xF];
        }
    }
    return at;
}

} // namespace

void JsonWriter::Grow(std::size_t bytes) {
    // Doubling keeps the copies of a growing text to about its own size in all.
    const std::size_t capacity = std::max({2 * capacity_, used_ + bytes, std::size_t{4096}});
    std::unique_ptr<char[]> larger(new char[capacity]);
    if (used_ != 0) std::memcpy(larger.get(), text_.get(), used_);
    text_ = std::move(larger);
    capacity_ = capacity;
}

// Each piece asks for room for itself and the comma before it.
void JsonWriter::Put(std::string_view text) {
    char* const at = Separate(Room(text.size() + 1));
    std::memcpy(at, text.data(), text.size());
    used_ = static_cast<std::size_t>(at + text.size() - text_.get());
}

void JsonWriter::Quoted(std::string_view text) {
    // Keys and most texts are plain ASCII: copied at once.
    const bool plain = PlainRun(text.data(), text.data() + text.size()) == text.size();
    std::string repaired;
    if (!plain && !IsValidUtf8(text)) {
        repaired = RepairUtf8(text);
        text = repaired;
    }
    char* at = Separate(Room(kEscapeGrowth * text.size() + 3));
    *at++ = '"';
    if (plain) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    } else {
        at = WriteEscaped(at, text);
    }
    *at++ = '"';
    used_ = static_cast<std::size_t>(at - text_.get());
}

void JsonWriter::Null() { Put("null"); }
void JsonWriter::Bool(bool value) { Put(value ? "true" : "false"); }
void JsonWriter::Int(std::int64_t value) {
    char* const at = Separate(Room(kIntegerRoom + 1));
    used_ = static_cast<std::size_t>(std::to_chars(at, at + kIntegerRoom, value).ptr - text_.get());
}
void JsonWriter::Uint(std::uint64_t value) {
    char* const at = Separate(Room(kIntegerRoom + 1));
    used_ = static_cast<std::size_t>(std::to_chars(at, at + kIntegerRoom, value).ptr - text_.get());
}
void JsonWriter::Float(float value) {
    char* const at = Separate(Room(kFloatRoom + 1));
    used_ = static_cast<std::size_t>(WriteFloating(at, value) - text_.get());
}
void JsonWriter::Double(double value) {
    char* const at = Separate(Room(kFloatRoom + 1));
    used_ = static_cast<std::size_t>(WriteFloating(at, value) - text_.get());
}
void JsonWriter::String(std::string_view value) { Quoted(value); }
void JsonWriter::RawNumber(std::string_view text) { Put(text); }
void JsonWriter::Raw(std::string_view json) { Put(json); }
void JsonWriter::Key(std::string_view key) {
    Quoted(key);
    *Room(1) = ':';
    ++used_;
    comma_ = false;
}
void JsonWriter::StartObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::StartArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Open(char bracket) {
    Put(std::string_view(&bracket, 1));
    comma_ = false;
}
void JsonWriter::Close(char bracket) {
    *Room(1) = bracket;
    ++used_;
    comma_ = true;
}

std::string JsonWriter::Take() {
    std::string text(text_.get(), used_);
    Clear();
    return text;
}

} // namespace rt::serial
