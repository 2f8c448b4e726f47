#include "runtime/serial/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

#include "runtime/FloatText.h"
#include "runtime/Utf8.h"

namespace rt::serial {

// The text is built in one string. Structure, numbers and the common plain strings (the save's
// keys, its names and texts) are appended directly; a string with characters JSON must escape
// is written by the JSON library, so that every escape is the library's own.
struct JsonWriter::Impl {
    struct Level {
        bool inArray;
        std::size_t values = 0; // in an object, keys and values both count
    };
    std::string text;
    std::vector<Level> levels;

    // The separator before a key or a value, as a compact writer puts it.
    void Prefix() {
        if (levels.empty()) return;
        Level& level = levels.back();
        if (level.values > 0) text += level.inArray ? ',' : (level.values % 2 == 0 ? ',' : ':');
        ++level.values;
    }
    void Start(char bracket, bool inArray) {
        Prefix();
        text += bracket;
        levels.push_back({inArray});
    }
    void End(char bracket) {
        text += bracket;
        if (!levels.empty()) levels.pop_back();
    }
    void Raw(std::string_view value) {
        Prefix();
        text.append(value);
    }
    // Shortest round-trip text of a number. A float is written as its own type, so 0.33f
    // gives "0.33", not the "0.33000001311302185" of its double widening. NaN and infinity,
    // which JSON cannot hold, are written as 0.
    template <class N>
    void Number(N value) {
        char chars[64];
        if constexpr (std::is_floating_point_v<N>) {
            if (!std::isfinite(value)) return Raw("0");
            Raw(std::string_view(chars, FloatToText(value, chars, sizeof chars)));
        } else {
            const auto result = std::to_chars(chars, chars + sizeof chars, value);
            Raw(std::string_view(chars, static_cast<std::size_t>(result.ptr - chars)));
        }
    }
    void Quoted(std::string_view value) {
        Prefix();
        // Plain printable ASCII, the usual case, is copied as it stands.
        std::size_t i = 0;
        while (i < value.size() && !kNeedsCare[static_cast<unsigned char>(value[i])]) ++i;
        if (i < value.size()) {
            if (IsValidUtf8(value)) return Escaped(value);
            const std::string repaired = RepairUtf8(value);
            return Escaped(repaired);
        }
        const std::size_t at = text.size();
        text.resize(at + value.size() + 2);
        char* out = text.data() + at;
        out[0] = '"';
        value.copy(out + 1, value.size());
        out[value.size() + 1] = '"';
    }
    // Control characters, the quote and the backslash need escapes; bytes of other alphabets
    // need a look at their encoding.
    static constexpr auto kNeedsCare = [] {
        std::array<bool, 256> care{};
        for (std::size_t b = 0; b < 256; ++b) care[b] = b < 0x20 || b == '"' || b == '\\' || b >= 0x80;
        return care;
    }();
    void Escaped(std::string_view value) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        text.append(buffer.GetString(), buffer.GetSize());
    }
};

JsonWriter::JsonWriter() : impl_(std::make_unique<Impl>()) {}
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter& JsonWriter::operator=(JsonWriter&&) noexcept = default;
JsonWriter::~JsonWriter() = default;

void JsonWriter::Null() { impl_->Raw("null"); }
void JsonWriter::Bool(bool value) { impl_->Raw(value ? "true" : "false"); }
void JsonWriter::Int(std::int64_t value) { impl_->Number(value); }
void JsonWriter::Uint(std::uint64_t value) { impl_->Number(value); }
void JsonWriter::Float(float value) { impl_->Number(value); }
void JsonWriter::Double(double value) { impl_->Number(value); }
void JsonWriter::String(std::string_view value) { impl_->Quoted(value); }
void JsonWriter::RawNumber(std::string_view text) { impl_->Raw(text); }
void JsonWriter::Raw(std::string_view json) { impl_->Raw(json); }
void JsonWriter::Key(std::string_view key) { impl_->Quoted(key); }
void JsonWriter::StartObject() { impl_->Start('{', false); }
void JsonWriter::EndObject() { impl_->End('}'); }
void JsonWriter::StartArray() { impl_->Start('[', true); }
void JsonWriter::EndArray() { impl_->End(']'); }

std::string JsonWriter::Take() {
    std::string text = std::move(impl_->text);
    impl_->text.clear();
    impl_->levels.clear();
    return text;
}

} // namespace rt::serial
