#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/SettingsStore.h"

namespace rt {

// The settings store held in memory only: for tests and for a driver run without a data
// folder. Save keeps nothing and reports success.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    using SettingsStore::GetFloat;
    using SettingsStore::GetInt;
    using SettingsStore::GetString;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override { return true; }

    const Entries& entries() const { return entries_; }

protected:
    void ReplaceEntries(Entries entries) { entries_ = std::move(entries); }
    // Called after every change (the file store notes that it has something to write).
    virtual void Changed() {}

private:
    void Put(std::string_view key, Value value);

    Entries entries_;
};

} // namespace rt
