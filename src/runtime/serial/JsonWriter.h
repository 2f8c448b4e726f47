#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rt::serial {

// Compact UTF-8 JSON text, written token by token: no whitespace, keys in the order they are
// given. Numbers are the shortest text that reads back to the same value; NaN and infinity,
// which JSON cannot hold, are written as 0. Strings that are not valid UTF-8 get U+FFFD in place
// of each bad sequence, so that whatever we write can always be read back.
class JsonWriter {
public:
    JsonWriter();
    JsonWriter(JsonWriter&&) noexcept;
    JsonWriter& operator=(JsonWriter&&) noexcept;
    ~JsonWriter();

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
    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();

    // The text written so far; the writer starts empty again.
    std::string Take();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rt::serial
