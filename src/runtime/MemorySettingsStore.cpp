/*
 * Settings held as typed values in an ordered map. Reads go through Find and fall back to the
 * caller's default, while the setters go through Put. Changed is called after the map has been
 * altered, and only if something really differs, so a derived store hears of real changes alone.
 */
#include "runtime/MemorySettingsStore.h"

namespace rt {

namespace {

// Null for a missing key and also for a value of another type: GetInt on a stored float gives the
// default, with no conversion.
template <class T>
const T* Find(const MemorySettingsStore::Entries& entries, std::string_view key) {
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

bool MemorySettingsStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(entries_, key);
    return value ? *value : defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(entries_, key);
    return value ? *value : defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(entries_, key);
    return value ? *value : std::string(defaultValue);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) { Put(key, value); }
void MemorySettingsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemorySettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void MemorySettingsStore::Put(std::string_view key, Value value) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) entries_.emplace(std::string(key), std::move(value));
    else if (it->second == value) return;
    else it->second = std::move(value);
    Changed();
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    Changed();
}

void MemorySettingsStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    Changed();
}

} // namespace rt
