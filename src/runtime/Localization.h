#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Environment.h"
#include "runtime/StringHash.h"

namespace rt {

class Log;
class SettingsStore;

// The table of player-visible texts: term keys ("Group/Name") to whole sentences in English,
// German and Spanish, read from a UTF-8 CSV file with the header Key,English,German,Spanish.
// A text missing in the current language falls back to English, then to the key itself. The
// pseudo-language "keys" shows the keys (for tests and translators).
class Localization {
public:
    static constexpr std::string_view kKeysLanguage = "keys";
    // Settings key under which the player's choice is remembered.
    static constexpr std::string_view kLanguagePref = "language";

    // Replaces the table with the file's rows. A missing or damaged file is reported to the log
    // and leaves whatever rows could be read; texts then show as their keys.
    bool LoadFile(const std::filesystem::path& file, Log* log);
    // The same from text in memory; `problem` says what was wrong.
    bool LoadText(std::string_view csv, std::string* problem);

    // Language codes of the table's columns ("en", "de", "es"), in column order.
    const std::vector<std::string>& AvailableLanguages() const { return languages_; }
    const std::string& CurrentLanguage() const { return current_; }
    // Switches to a language of the table or to "keys"; false (and nothing changes) otherwise.
    // The choice is remembered in `settings` when one is attached.
    bool SetLanguage(std::string_view code);
    void RememberIn(SettingsStore* settings) { settings_ = settings; }
    // Changes whenever the texts may have changed (a load or a language switch), so that
    // labels know when to look again.
    unsigned revision() const { return revision_; }

    std::string Get(std::string_view key) const;
    // The text with every "{0}" replaced by the number. For the number 1 the row "<key>One" is
    // used where the table has it ("1 step" beside "{0} steps").
    std::string Get(std::string_view key, int number) const;
    bool Has(std::string_view key) const { return rows_.contains(key); }
    // Every key of the table, in file order.
    const std::vector<std::string>& Keys() const { return keys_; }
    // The text of one column ("en", "de" or "es") without any fallback; empty when missing.
    std::string RawText(std::string_view key, std::string_view language) const;
    // The key whose text is exactly `text`: in the current language if there is one (so that a
    // text of this language always comes back as itself), else in another language, else a key
    // written as "keys" shows it; the first in file order; empty when none is. For texts kept as
    // they were shown, so that they can be shown again in another language.
    std::string_view KeyOf(std::string_view text) const;

    // The language a first start should show: the one remembered in `settings`, else the
    // system locale's (LC_ALL, LC_MESSAGES, LANG) when the table has it, else English.
    std::string StartLanguage(const SettingsStore* settings, const EnvLookup& env) const;

private:
    int ColumnOf(std::string_view language) const;

    std::vector<std::string> languages_;
    std::vector<std::string> keys_;
    StringMap<std::vector<std::string>> rows_;
    // Per column, then one for the keys themselves: text -> its first key.
    std::vector<StringMap<std::string>> keyOfText_;
    std::string current_ = "en";
    SettingsStore* settings_ = nullptr;
    unsigned revision_ = 1;
};

} // namespace rt
