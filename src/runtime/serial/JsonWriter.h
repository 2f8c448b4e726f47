#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

    // The text written so far; the writer starts empty again.
    std::string Take();

private:
    // Before a value or key: the comma after the previous one, or the colon after a key.
    void Separate();
    void Quoted(std::string_view text);

    std::string text_;
    // One entry per open container: whether it holds a value yet, and whether a key waits for
    // its value.
    struct Level {
        bool any = false;
        bool afterKey = false;
    };
    std::vector<Level> levels_;
};

} // namespace rt::serial
