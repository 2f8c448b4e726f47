#pragma once
#include <string>
#include <string_view>

namespace rt {

// The key-value store for everything that outlives one game: options, tutorial flags, high
// scores, statistics. Values are ints, floats or strings; a key holds one of them at a time
// (writing another type replaces it). Reading a key that is missing, or that holds another
// type, gives the default (0, 0.0 or "" unless one is given): the game never mixes types on a
// key, so a mismatch can only come from a damaged or foreign file, and then the default is the
// safe answer.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    int GetInt(std::string_view key) const { return GetInt(key, 0); }
    float GetFloat(std::string_view key) const { return GetFloat(key, 0.f); }
    std::string GetString(std::string_view key) const { return GetString(key, {}); }

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes the current values permanent. False when that failed; the values stay in memory
    // and play goes on.
    virtual bool Save() = 0;
};

} // namespace rt
