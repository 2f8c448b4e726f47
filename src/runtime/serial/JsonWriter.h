#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace rt::serial {

// Compact UTF-8 JSON text, written token by token: no whitespace, keys in the order they are
// given. Numbers are the shortest text that reads back to the same value; NaN and infinity,
// which JSON cannot hold, are written as 0. Strings escape only what JSON requires (the quote,
// the backslash and control characters); those that are not valid UTF-8 get U+FFFD in place of
// each bad sequence, so that whatever we write can always be read back.
class JsonWriter {
public:
    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void Uint(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    // A number as it was read, its text unchanged (the caller vouches that it is one).
    void RawNumber(std::string_view text);
    // A whole value that is JSON text already (the caller vouches that it is compact JSON).
    void Raw(std::string_view json);
    void Key(std::string_view key);
    // A key that is a record's field name: plain ASCII that needs no escape (the caller vouches
    // for it), written as it stands. A save has one for nearly every value.
    void FieldName(std::string_view name);
    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();

    // The text written so far; the writer starts empty again, keeping its room.
    std::string Take();
    // Drops what was written; the writer starts empty again.
    void Clear() {
        used_ = 0;
        comma_ = false;
    }

private:
    // Room for `bytes` more at the end of the text; where they go.
    char* Room(std::size_t bytes) {
        if (capacity_ - used_ < bytes) Grow(bytes);
        return text_.get() + used_;
    }
    void Grow(std::size_t bytes);
    // Before a value or key: the comma after the previous value, if there was one since the
    // open container began. A key's value follows its colon without one.
    char* Separate(char* at) {
        if (comma_) *at++ = ',';
        comma_ = true;
        return at;
    }
    void Put(std::string_view text);
    void Open(char bracket);
    void Close(char bracket);
    void Quoted(std::string_view text);

    // The text is made in place, its first used_ bytes written: a save writes half a megabyte
    // in tens of thousands of small pieces. The room beyond is left as the system gave it, so
    // that what is never written costs nothing; a writer kept for the next text keeps it.
    std::unique_ptr<char[]> text_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    bool comma_ = false; // the last thing written was a value: the next value or key needs a comma
};

inline void JsonWriter::FieldName(std::string_view name) {
    char* at = Separate(Room(name.size() + 4));
    *at++ = '"';
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    *at++ = '"';
    *at++ = ':';
    used_ = static_cast<std::size_t>(at - text_.get());
    comma_ = false;
}

} // namespace rt::serial
