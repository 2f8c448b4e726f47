#include "runtime/serial/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>

#include "runtime/Utf8.h"

namespace rt::serial {

struct JsonWriter::Impl {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

JsonWriter::JsonWriter() : impl_(std::make_unique<Impl>()) {}
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter& JsonWriter::operator=(JsonWriter&&) noexcept = default;
JsonWriter::~JsonWriter() = default;

namespace {

// Shortest round-trip text of a float or double. std::to_chars on the value's own type keeps a
// float short: 0.33f gives "0.33", not the "0.33000001311302185" of its double widening.
template <class F>
void WriteNumber(rapidjson::Writer<rapidjson::StringBuffer>& writer, F value) {
    if (!std::isfinite(value)) {
        writer.Int(0);
        return;
    }
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    writer.RawValue(text, static_cast<std::size_t>(result.ptr - text), rapidjson::kNumberType);
}

rapidjson::SizeType Length(std::string_view text) { return static_cast<rapidjson::SizeType>(text.size()); }

template <class Emit>
void WithValidUtf8(std::string_view text, Emit emit) {
    if (IsValidUtf8(text)) emit(text);
    else emit(RepairUtf8(text));
}

} // namespace

void JsonWriter::Null() { impl_->writer.Null(); }
void JsonWriter::Bool(bool value) { impl_->writer.Bool(value); }
void JsonWriter::Int(std::int64_t value) { impl_->writer.Int64(value); }
void JsonWriter::Uint(std::uint64_t value) { impl_->writer.Uint64(value); }
void JsonWriter::Float(float value) { WriteNumber(impl_->writer, value); }
void JsonWriter::Double(double value) { WriteNumber(impl_->writer, value); }

void JsonWriter::String(std::string_view value) {
    WithValidUtf8(value, [&](std::string_view text) { impl_->writer.String(text.data(), Length(text)); });
}

void JsonWriter::RawNumber(std::string_view text) { impl_->writer.RawValue(text.data(), text.size(), rapidjson::kNumberType); }

// The kind only matters to the writer at the top level, where it is not checked either.
void JsonWriter::Raw(std::string_view json) { impl_->writer.RawValue(json.data(), json.size(), rapidjson::kObjectType); }

void JsonWriter::Key(std::string_view key) {
    WithValidUtf8(key, [&](std::string_view text) { impl_->writer.Key(text.data(), Length(text)); });
}

void JsonWriter::StartObject() { impl_->writer.StartObject(); }
void JsonWriter::EndObject() { impl_->writer.EndObject(); }
void JsonWriter::StartArray() { impl_->writer.StartArray(); }
void JsonWriter::EndArray() { impl_->writer.EndArray(); }

std::string JsonWriter::Take() {
    std::string text(impl_->buffer.GetString(), impl_->buffer.GetSize());
    impl_->buffer.Clear();
    impl_->writer.Reset(impl_->buffer);
    return text;
}

} // namespace rt::serial
