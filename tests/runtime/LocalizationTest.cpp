/*
 * Checks the CSV reader and the table of translations. ParseCsv turns text into rows and describes
 * what is malformed through its second argument. Localization loads a text with a Key column and
 * one column per language; Get goes from key to text in the current language, and KeyOf goes back
 * from a shown text to its key. The fixture loads a small table before its tests, and the other
 * tests bring tables of their own with ambiguous or damaged rows.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "runtime/Csv.h"
#include "runtime/Localization.h"
#include "runtime/Log.h"
#include "runtime/MemorySettingsStore.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(Csv, ReadsQuotedFieldsLineEndingsAndTheByteOrderMark) {
    struct Case {
        const char* text;
        Rows rows;
    };
    // The byte order mark must not become part of the first field, or the Key column would not be
    // found by its name. Inside quotes a comma and a line break belong to the field, and a doubled
    // quote stands for one. The last line counts as a row even without a line break after it.
    const Case cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"\xEF\xBB\xBFKey,x\r\nk,\"1, 2\"\r\n", {{"Key", "x"}, {"k", "1, 2"}}},
        {"k,\"say \"\"hi\"\"\nthere\"", {{"k", "say \"hi\"\nthere"}}},
        {"k,,\n\"\"", {{"k", "", ""}, {""}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that a good parse which leaves an old message standing is noticed.
        std::string problem = "unset";
        EXPECT_EQ(rt::ParseCsv(c.text, &problem), c.rows) << c.text;
        EXPECT_EQ(problem, "") << c.text;
    }
}

TEST(Csv, ReportsMalformedTextWithItsLine) {
    // Three ways to go wrong: a quote never closed, a quote opening in the middle of a plain
    // field, and text after a closing quote.
    for (const char* bad : {"a,b\nc,\"open", "a,b\nc,x\"y\"", "a,\"b\"c"}) {
        std::string problem;
        rt::ParseCsv(bad, &problem);
        EXPECT_FALSE(problem.empty()) << bad;
    }
    std::string problem;
    const auto rows = rt::ParseCsv("a,b\nc,\"open", &problem);
    // The rows finished before the damage are kept; the row with the open quote is dropped whole,
    // its good first field included.
    EXPECT_EQ(rows, (Rows{{"a", "b"}}));
    EXPECT_EQ(problem, "line 2: unclosed quote");
}

// The table has gaps on purpose: the Tile rows lack Spanish, and Only/Key has no text in any
// language, so that the steps of the fallback can be seen one by one.
class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(table.LoadText("Key,English,German,Spanish\n"
                                   "Menu/Quit,Quit,Beenden,Salir\n"
                                   "Tile/Turns,{0} turns,{0} Züge,\n"
                                   "Tile/TurnsOne,{0} turn,{0} Zug,\n"
                                   "Only/Key,,,\n",
                                   &problem))
            << problem;
    }
    rt::Localization table;
};

TEST_F(LocalizationFixture, FallsBackToEnglishThenToTheKey) {
    EXPECT_EQ(table.AvailableLanguages(), (std::vector<std::string>{"en", "de", "es"}));
    EXPECT_EQ(table.Get("Menu/Quit"), "Quit");
    ASSERT_TRUE(table.SetLanguage("es"));
    EXPECT_EQ(table.Get("Menu/Quit"), "Salir");
    EXPECT_EQ(table.Get("Tile/Turns", 3), "3 turns") << "missing Spanish falls back to English";
    EXPECT_EQ(table.Get("Only/Key"), "Only/Key");
    EXPECT_EQ(table.Get("Not/There"), "Not/There");
    ASSERT_TRUE(table.SetLanguage("de"));
    EXPECT_EQ(table.Get("Tile/Turns", -2), "-2 Züge");
    // For a count of 1 the row with One added to the key is used, here Tile/TurnsOne. The counts
    // -2 and 0 stay with Tile/Turns.
    EXPECT_EQ(table.Get("Tile/Turns", 1), "1 Zug") << "one of something has its own row";
    EXPECT_EQ(table.Get("Tile/Turns", 0), "0 Züge");
    ASSERT_TRUE(table.SetLanguage("es"));
    EXPECT_EQ(table.Get("Tile/Turns", 1), "1 turn") << "the singular falls back to English too";
    // "keys" is accepted although AvailableLanguages does not list it. It shows the key as it was
    // asked for, without the number and, for 1, without the added One.
    ASSERT_TRUE(table.SetLanguage("keys"));
    EXPECT_EQ(table.Get("Menu/Quit"), "Menu/Quit");
    EXPECT_EQ(table.Get("Tile/Turns", 3), "Tile/Turns");
    EXPECT_EQ(table.Get("Tile/Turns", 1), "Tile/Turns");
}

TEST_F(LocalizationFixture, RefusesUnknownLanguagesAndRemembersChoices) {
    rt::MemorySettingsStore settings;
    table.RememberIn(&settings);
    // A refused language must leave the current language, the stored setting and the revision as
    // they were.
    const unsigned before = table.revision();
    EXPECT_FALSE(table.SetLanguage("fr"));
    EXPECT_EQ(table.CurrentLanguage(), "en");
    EXPECT_FALSE(settings.HasKey(rt::Localization::kLanguagePref));
    EXPECT_EQ(table.revision(), before);
    EXPECT_TRUE(table.SetLanguage("de"));
    EXPECT_NE(table.revision(), before) << "labels must learn that the texts changed";
    EXPECT_EQ(settings.GetString(rt::Localization::kLanguagePref), "de");
}

// A text kept as it was shown finds its term again, the current language's first: "Rat" is
// German for advice and Spanish for a moment, and must stay "Rat" for a German player.
TEST(Localization, FindsTheTermOfAShownTextCurrentLanguageFirst) {
    rt::Localization table;
    ASSERT_TRUE(table.LoadText("Key,English,German,Spanish\n"
                               "Tile/Moment,A moment,Augenblick,Rato\n"
                               "Tile/Advice,Advice,Rat,Consejo\n"
                               "Tile/Moment2,Instant,Moment,Rat\n",
                               nullptr));
    struct Case {
        const char* language;
        const char* shown;
        const char* key;
    };
    // "Rat" stands in two rows. German finds it in Tile/Advice and Spanish in Tile/Moment2;
    // English has no such text, so the other languages are searched and Tile/Advice is found. A
    // key shown as itself is recognised too, whether the language is "keys" or German.
    const Case cases[] = {
        {"en", "Advice", "Tile/Advice"},      {"es", "Advice", "Tile/Advice"}, {"de", "Rat", "Tile/Advice"},
        {"es", "Rat", "Tile/Moment2"},        {"en", "Rat", "Tile/Advice"},    {"keys", "Tile/Moment", "Tile/Moment"},
        {"de", "Tile/Moment", "Tile/Moment"}, {"en", "Nothing known", ""},     {"en", "", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(table.SetLanguage(c.language));
        EXPECT_EQ(table.KeyOf(c.shown), c.key) << c.language << " " << c.shown;
    }
}

TEST_F(LocalizationFixture, StartLanguageFollowsTheSettingThenTheLocale) {
    struct Case {
        const char* remembered;
        std::map<std::string, std::string> env;
        const char* expected;
    };
    // LC_ALL and LC_MESSAGES go before LANG. With fr_FR in LC_ALL the answer is English, since the
    // table has no French, and the es_ES in LANG is not tried. A remembered "xx" is not in the
    // table either, so the locale decides.
    const Case cases[] = {
        {"", {}, "en"},
        {"", {{"LANG", "de_AT.UTF-8"}}, "de"},
        {"", {{"LANG", "es_ES"}, {"LC_ALL", "fr_FR.UTF-8"}}, "en"},
        {"", {{"LANG", "es_ES"}, {"LC_MESSAGES", "de_DE"}}, "de"},
        {"", {{"LANG", "C"}}, "en"},
        {"es", {{"LANG", "de_DE"}}, "es"},
        {"xx", {{"LANG", "de_DE"}}, "de"},
    };
    for (const auto& c : cases) {
        rt::MemorySettingsStore settings;
        // A case without a remembered language leaves the setting out of the store altogether.
        if (*c.remembered) settings.SetString(rt::Localization::kLanguagePref, c.remembered);
        // Gives null for a variable that is not set, as getenv does. The pointers lead into c.env,
        // which outlives the call.
        const rt::EnvLookup env = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(table.StartLanguage(&settings, env), c.expected) << c.remembered;
    }
}

TEST(Localization, ADamagedTableKeepsWhatItCouldReadAndSaysWhy) {
    rt::Localization table;
    std::string problem;
    // Without a Key column the table is refused, and Get falls back to the key it was given.
    EXPECT_FALSE(table.LoadText("English,German\nx,y\n", &problem));
    EXPECT_EQ(table.Get("x"), "x");
    // This text has two faults, a repeated key and an open quote, and the message names the quote.
    // The first A/B is kept. The load further down has the repeated key alone, which is then what
    // gets reported.
    EXPECT_FALSE(table.LoadText("Key,English\nA/B,first\nA/B,second\nC/D,\"broken\n", &problem));
    EXPECT_EQ(problem, "line 4: unclosed quote");
    EXPECT_EQ(table.Get("A/B"), "first");
    EXPECT_FALSE(table.LoadText("Key,English\nA/B,first\nA/B,second\n", &problem));
    EXPECT_EQ(problem, "the key A/B appears twice");
}

// A table that cannot be read at all says why in the log.
TEST(Localization, AMissingTableIsLoggedWithItsReason) {
    rt::Localization table;
    rt::Log log;
    EXPECT_FALSE(table.LoadFile("/nonexistent/localization.csv", &log));
    ASSERT_EQ(log.Entries().size(), 1u);
    // The end of the message is the system's own text for a file that does not exist.
    EXPECT_EQ(log.Entries()[0].text, "Localization table: cannot read \"/nonexistent/localization.csv\": No such file or directory");
}

} // namespace
