#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "runtime/Localization.h"
#include "runtime/Log.h"

namespace {

std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The game's own table: every key has its three texts, with the same placeholders in each.
TEST(LocalizationTable, EveryRowIsCompleteAndConsistent) {
    rt::Localization table;
    rt::Log log;
    ASSERT_TRUE(table.LoadFile(std::string(MYRMICA_SOURCE_DATA_DIR) + "/localization.csv", &log)) << log.Entries().front().text;
    ASSERT_EQ(table.AvailableLanguages(), (std::vector<std::string>{"en", "de", "es"}));
    ASSERT_FALSE(table.Keys().empty());
    for (const auto& key : table.Keys()) {
        const auto english = table.RawText(key, "en");
        for (const char* language : {"en", "de", "es"}) {
            const auto text = table.RawText(key, language);
            EXPECT_FALSE(text.empty()) << key << " has no " << language << " text";
            EXPECT_EQ(Placeholders(text), Placeholders(english)) << key << " in " << language;
        }
    }
}

} // namespace
