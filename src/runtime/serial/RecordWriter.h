#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/serial/JsonValue.h"
#include "runtime/serial/JsonWriter.h"
#include "runtime/serial/Record.h"

namespace rt::serial {

// Writes one value of a supported field type (see Record.h).
template <class T>
void WriteValue(JsonWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Uint(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        writer.Raw(value.text());
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writer.String(value);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        writer.StartArray();
        for (const auto& element : value) WriteValue(writer, static_cast<const typename T::value_type&>(element));
        writer.EndArray();
    } else if constexpr (Record<T>) {
        writer.StartObject();
        auto visitor = [&writer](std::string_view key, const auto& field) {
            writer.FieldName(key);
            WriteValue(writer, field);
        };
        // VisitFields is one non-const list for reading and writing; the writer only reads.
        const_cast<T&>(value).VisitFields(visitor);
        writer.EndObject();
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be stored: give it VisitFields or use a supported field type");
    }
}

// A record as compact JSON: keys in VisitFields order, no whitespace.
template <Record T>
std::string ToJson(const T& record) {
    // One writer a thread, kept from save to save: its room, grown to the largest text yet, is
    // not grown (and taken from the system page by page) again for every save.
    thread_local JsonWriter writer;
    writer.Clear(); // nothing left of a text that an exception cut short
    WriteValue(writer, record);
    return writer.Take();
}

} // namespace rt::serial
