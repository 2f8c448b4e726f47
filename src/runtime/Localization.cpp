/*
 * Turns a CSV table into texts looked up by key and current language. LoadText rebuilds the whole
 * state from the rows: the language columns, the texts of each key and, for the way back, one
 * text-to-key map per column. ColumnOf gives the index shared by languages_, the texts of a row
 * and keyOfText_, so these must be filled together and in the same order. StartLanguage only
 * proposes a code, checked against the loaded table, so load first and then pass its result to
 * SetLanguage.
 */
#include "runtime/Localization.h"

#include <algorithm>
#include <array>

#include "runtime/Csv.h"
#include "runtime/Log.h"
#include "runtime/SettingsStore.h"
#include "runtime/TextFile.h"

namespace rt {

namespace {

// Column titles of the file and the codes the game uses for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kColumns{{
    {"English", "en"},
    {"German", "de"},
    {"Spanish", "es"},
}};

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that itself contains `what`
    // cannot loop forever.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
    return text;
}

} // namespace

bool Localization::LoadFile(const std::filesystem::path& file, Log* log) {
    const auto read = TextFile::Read(file);
    // An unreadable file returns before LoadText, so the table loaded earlier and its revision
    // stay as they were.
    if (read.status != TextFile::Status::Read) {
        if (log) log->Error("Localization table: " + read.error);
        return false;
    }
    std::string problem;
    const bool ok = LoadText(read.text, &problem);
    if (!ok && log) log->Error("Localization table " + file.string() + " is damaged: " + problem);
    return ok;
}

bool Localization::LoadText(std::string_view csv, std::string* problem) {
    std::string csvProblem;
    const auto rows = ParseCsv(csv, &csvProblem);
    languages_.clear();
    keys_.clear();
    rows_.clear();
    keyOfText_.clear();
    // The old table is gone even when the header check below fails, so the revision has to move
    // before it.
    ++revision_;
    if (rows.empty() || rows.front().empty() || rows.front().front() != "Key") {
        if (problem) *problem = "the header must start with Key";
        return false;
    }
    std::vector<int> fileColumn; // table column -> file column
    const auto& header = rows.front();
    for (std::size_t c = 1; c < header.size(); ++c) {
        const auto known = std::find_if(kColumns.begin(), kColumns.end(), [&](const auto& k) { return k.first == header[c]; });
        // Columns with an unknown title are skipped, and fileColumn keeps the real position:
        // Key,Notes,German gives languages_ {de} and fileColumn {2}.
        if (known == kColumns.end()) continue;
        languages_.emplace_back(known->second);
        fileColumn.push_back(static_cast<int>(c));
    }
    std::string duplicate;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row.front().empty()) continue;
        std::vector<std::string> texts;
        // A short row is padded with empty texts, so that each row holds one text per language and
        // RawText can index it without a size check.
        for (int c : fileColumn) texts.push_back(static_cast<std::size_t>(c) < row.size() ? row[c] : std::string());
        // emplace keeps the first row of a repeated key. Later ones are dropped while loading goes
        // on, and keys_ stays free of duplicates.
        if (!rows_.emplace(row.front(), std::move(texts)).second) {
            if (duplicate.empty()) duplicate = row.front();
            continue;
        }
        keys_.push_back(row.front());
    }
    keyOfText_.resize(languages_.size() + 1);
    // Walking in file order with emplace, which does not overwrite, gives a text shared by several
    // keys to the first of them.
    for (const std::string& key : keys_) {
        const std::vector<std::string>& texts = rows_.find(key)->second;
        for (std::size_t c = 0; c < texts.size(); ++c)
            if (!texts[c].empty()) keyOfText_[c].emplace(texts[c], key);
        keyOfText_.back().emplace(key, key);
    }
    if (ColumnOf(current_) < 0 && current_ != kKeysLanguage) current_ = "en";
    // The parser's problem takes precedence over a repeated key. Either makes the result false,
    // yet the rows loaded above stay in use.
    std::string why = csvProblem;
    if (why.empty() && !duplicate.empty()) why = "the key " + duplicate + " appears twice";
    if (problem) *problem = why;
    return why.empty();
}

bool Localization::SetLanguage(std::string_view code) {
    if (code != kKeysLanguage && ColumnOf(code) < 0) return false;
    if (current_ != code) {
        current_ = std::string(code);
        ++revision_;
    }
    // Written even when the language was already current, so that confirming the default also
    // counts as a choice.
    if (settings_) settings_->SetString(kLanguagePref, code);
    return true;
}

int Localization::ColumnOf(std::string_view language) const {
    const auto it = std::find(languages_.begin(), languages_.end(), language);
    return it == languages_.end() ? -1 : static_cast<int>(it - languages_.begin());
}

std::string Localization::RawText(std::string_view key, std::string_view language) const {
    const int column = ColumnOf(language);
    const auto row = rows_.find(key);
    if (column < 0 || row == rows_.end()) return {};
    return row->second[column];
}

// The returned view points into keyOfText_, so it must not be kept across a LoadText.
std::string_view Localization::KeyOf(std::string_view text) const {
    const int current = current_ == kKeysLanguage ? static_cast<int>(languages_.size()) : ColumnOf(current_);
    const auto in = [&](std::size_t column) -> const std::string* {
        const auto found = keyOfText_[column].find(text);
        return found == keyOfText_[column].end() ? nullptr : &found->second;
    };
    // After a rejected header keyOfText_ is empty while "keys" yields index 0, hence the upper
    // bound.
    if (current >= 0 && static_cast<std::size_t>(current) < keyOfText_.size())
        if (const std::string* key = in(static_cast<std::size_t>(current))) return *key;
    for (std::size_t c = 0; c < keyOfText_.size(); ++c)
        if (const std::string* key = in(c)) return *key;
    return {};
}

std::string Localization::Get(std::string_view key) const {
    if (current_ == kKeysLanguage) return std::string(key);
    if (auto text = RawText(key, current_); !text.empty()) return text;
    if (auto english = RawText(key, "en"); !english.empty()) return english;
    return std::string(key);
}

std::string Localization::Get(std::string_view key, int number) const {
    // One of something may be worded apart, in the row "<key>One" where the table has it.
    if (number == 1 && current_ != kKeysLanguage)
        if (const std::string one = std::string(key) + "One"; Has(one)) return ReplaceAll(Get(one), "{0}", "1");
    return ReplaceAll(Get(key), "{0}", std::to_string(number));
}

std::string Localization::StartLanguage(const SettingsStore* settings, const EnvLookup& env) const {
    if (settings) {
        const auto remembered = settings->GetString(kLanguagePref);
        if (remembered == kKeysLanguage || ColumnOf(remembered) >= 0) return remembered;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env ? env(variable) : nullptr;
        if (!value || !*value) continue;
        // "de_AT.UTF-8" -> "de"; "C" and "POSIX" mean no preference.
        const std::string locale(value);
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        if (ColumnOf(code) >= 0) return code;
        // The first variable that is set and not empty decides alone: with LC_ALL=C and LANG=de_DE
        // the result is "en".
        break;
    }
    return "en";
}

} // namespace rt
