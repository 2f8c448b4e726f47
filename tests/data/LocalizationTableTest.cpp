#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "runtime/Localization.h"
#include "runtime/Log.h"

namespace {

std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) found.insert(it->str());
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

// Every term the code looks up by its literal key has a row: a missing one would show the
// player its key (the rivals' raid and revolt lines once did).
TEST(LocalizationTable, EveryTermTheCodeNamesHasARow) {
    rt::Localization table;
    ASSERT_TRUE(table.LoadFile(std::string(MYRMICA_SOURCE_DATA_DIR) + "/localization.csv", nullptr));
    const std::set<std::string> keys(table.Keys().begin(), table.Keys().end());
    static const std::regex lookup(R"re(Term\([^,()]*(\(\))?, *"([A-Za-z_]+/[A-Za-z_0-9]+)")re");
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MYRMICA_SOURCE_TREE)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream code;
        code << in.rdbuf();
        const std::string text = code.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), lookup); it != std::sregex_iterator(); ++it, ++found)
            EXPECT_TRUE(keys.contains((*it)[2].str())) << (*it)[2].str() << " in " << entry.path().filename().string();
    }
    EXPECT_GT(found, 0u) << "the lookups are written as they were";
}

} // namespace
