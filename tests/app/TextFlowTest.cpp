/*
 * Checks how marked-up text is cut into tokens and broken into lines. The markup is parsed into
 * styled runs, TextFlow::Tokenize cuts these into tokens, and TextFlow::Wrap groups the tokens
 * into lines that fit a width. Widths are byte counts rather than font measurements, so each
 * expected break can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "app/TextFlow.h"

namespace {

using myrmica::app::TextFlow;
using Kind = TextFlow::Token::Kind;

std::vector<rt::RichText::Run> Runs(std::string_view markup) { return rt::RichText::Parse(markup, rt::RichText::Style{}); }

// Every token as wide as its number of bytes: easy sums.
std::vector<float> ByteWidths(const std::vector<TextFlow::Token>& tokens) {
    std::vector<float> w;
    for (const auto& t : tokens) w.push_back(static_cast<float>(t.text.size()));
    return w;
}

std::vector<std::string> LineTexts(std::string_view markup, float maxWidth) {
    const auto tokens = TextFlow::Tokenize(Runs(markup));
    std::vector<std::string> out;
    // A line is a half-open range of token indices, so joining the texts from begin up to end
    // shows which spaces and breaks were left out.
    for (const auto& line : TextFlow::Wrap(tokens, ByteWidths(tokens), maxWidth)) {
        std::string s;
        for (std::size_t i = line.begin; i < line.end; ++i) s += tokens[i].text;
        out.push_back(s);
    }
    return out;
}

// The number in each token is the index of its run. The colour tag makes three runs, so "died"
// belongs to run 1 and the "!" touching it is a separate word in run 2. The skin tone stays part
// of its emoji.
TEST(TextFlow, CutsRunsIntoWordsSpacesBreaksAndEmoji) {
    const auto tokens = TextFlow::Tokenize(Runs("Ants <color=red>died</color>!\n🐜 x2 👍🏽❤️"));
    // clang-format off
    const std::vector<TextFlow::Token> expected = {
        {Kind::Word, "Ants", 0}, {Kind::Space, " ", 0}, {Kind::Word, "died", 1}, {Kind::Word, "!", 2},
        {Kind::Break, "", 2},    {Kind::Emoji, "🐜", 2}, {Kind::Space, " ", 2},  {Kind::Word, "x2", 2},
        {Kind::Space, " ", 2},   {Kind::Emoji, "👍🏽", 2}, {Kind::Emoji, "❤️", 2},
    };
    // clang-format on
    EXPECT_EQ(tokens, expected);
}

TEST(TextFlow, KeepsJoinedEmojiTogether) {
    const auto tokens = TextFlow::Tokenize(Runs("👩‍🌾!"));
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].kind, Kind::Emoji);
    EXPECT_EQ(tokens[0].text, "👩‍🌾");
}

TEST(TextFlow, WrapsBetweenWordsOnly) {
    struct Case {
        const char* markup;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 0.f, {"one two three"}},    // no wrapping
        {"one two three", 7.f, {"one two", "three"}}, // "one two" is exactly 7
        {"one two three", 6.f, {"one", "two", "three"}},
        {"averyveryverylongword x", 5.f, {"averyveryverylongword", "x"}}, // too long: a line of its own
        {"<b>ab</b>cd ef", 4.f, {"abcd", "ef"}},                          // a style change is no place to break
        {"  lead\n\ntrail  ", 20.f, {"lead", "", "trail"}},               // spaces at line ends vanish, empty lines stay
        {"", 10.f, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(LineTexts(c.markup, c.width), c.lines) << c.markup << " @" << c.width;
}

} // namespace
