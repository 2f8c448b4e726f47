/*
 * Turns a map of typed settings into JSON text and back. Encode walks the entries once per type,
 * and each pass writes just the values held as that type; Decode takes the groups in file order
 * and lets the group name choose the type it expects. A bad entry or group is dropped with a
 * problem text and reading goes on, while text that does not parse, or has no object at the top,
 * rejects the whole.
 */
#include "runtime/SettingsFileFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

#include "runtime/serial/JsonTree.h"
#include "runtime/serial/JsonWriter.h"

namespace rt {

namespace {

constexpr std::string_view kIntGroup = "int";
constexpr std::string_view kFloatGroup = "float";
constexpr std::string_view kStringGroup = "string";

template <class T>
void WriteGroup(serial::JsonWriter& writer, std::string_view name, const MemorySettingsStore::Entries& entries) {
    writer.Key(name);
    writer.StartObject();
    for (const auto& [key, value] : entries) {
        const T* typed = std::get_if<T>(&value);
        if (!typed) continue;
        writer.Key(key);
        if constexpr (std::is_same_v<T, int>) writer.Int(*typed);
        else if constexpr (std::is_same_v<T, float>) writer.Float(*typed);
        else writer.String(*typed);
    }
    writer.EndObject();
}

// The value of one entry of a group, or nothing when it is not of the group's type.
std::optional<MemorySettingsStore::Value> ReadEntry(std::string_view group, const serial::JsonNode& node) {
    if (group == kIntGroup) {
        // Read as 64 bits first: with a 32-bit int, 3000000000 is then seen to be out of range and
        // refused, not narrowed to some other number.
        std::int64_t value = 0;
        if (node.GetInteger(value) && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    } else if (group == kFloatGroup) {
        float value = 0.f;
        // An infinity or NaN counts as invalid even when GetFloat succeeds.
        if (node.GetFloat(value) && std::isfinite(value)) return value;
    } else if (node.IsString()) {
        return std::string(node.Text());
    }
    return std::nullopt;
}

} // namespace

std::string SettingsFileFormat::Encode(const MemorySettingsStore::Entries& entries) {
    serial::JsonWriter writer;
    writer.StartObject();
    // A group is written even when it has no values, so an empty map gives three empty objects.
    WriteGroup<float>(writer, kFloatGroup, entries);
    WriteGroup<int>(writer, kIntGroup, entries);
    WriteGroup<std::string>(writer, kStringGroup, entries);
    writer.EndObject();
    return writer.Take();
}

SettingsFileFormat::Decoded SettingsFileFormat::Decode(std::string_view text) {
    Decoded result;
    serial::JsonTree tree;
    if (!tree.Parse(text)) {
        result.rejected = true;
        result.problems.push_back("not readable as JSON: " + tree.error());
        return result;
    }
    const serial::JsonNode& root = tree.root();
    if (!root.IsObject()) {
        result.rejected = true;
        result.problems.push_back("the top level is not an object");
        return result;
    }
    for (std::size_t g = 0; g < root.Size(); ++g) {
        const std::string_view group = root.MemberKey(g);
        // Unknown groups are passed over without a problem text.
        if (group != kIntGroup && group != kFloatGroup && group != kStringGroup) continue;
        const serial::JsonNode& members = root.MemberValue(g);
        if (!members.IsObject()) {
            result.problems.push_back("the group \"" + std::string(group) + "\" is not an object");
            continue;
        }
        for (std::size_t m = 0; m < members.Size(); ++m) {
            const std::string_view key = members.MemberKey(m);
            // A key met again replaces the earlier value, also across groups: "a" under float and
            // later under int ends up as the int. An invalid later value leaves the earlier one in
            // place.
            if (auto value = ReadEntry(group, members.MemberValue(m))) result.entries.insert_or_assign(std::string(key), std::move(*value));
            else result.problems.push_back(fmt::format("\"{}\" is not a valid {}", key, group));
        }
    }
    return result;
}

} // namespace rt
