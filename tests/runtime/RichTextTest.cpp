/*
 * Checks how marked-up text is split into runs of one style each, how tags are stripped, and how
 * colour names and hex codes are read. The parsing table states its runs in a short form, which
 * Expect turns into the parser's own run type, and each row starts from the same base style. A tag
 * that is not understood stays in the text as written, both when parsing and when stripping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ui/RichText.h"

namespace {

using rt::Color;
using rt::RichText;

// A run written compactly for the tables: text, colour, bold, italic, size.
struct R {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    // Has to match the size in the base style of the parsing test, or rows that leave it out stop
    // matching.
    float size = 20.f;
};

const Color kBase{0.2f, 0.2f, 0.2f, 1};
const Color kRed{1, 0, 0, 1};
// The name green means this softer shade; pure green is what the #00FF00 row expects.
const Color kGreen = Color::Rgb(84, 190, 64);
const Color kOrange = Color::Rgb(255, 165, 0);

std::vector<RichText::Run> Expect(const std::vector<R>& rs) {
    std::vector<RichText::Run> out;
    for (const R& r : rs) out.push_back({r.text, {r.color, r.bold, r.italic, r.size}});
    return out;
}

TEST(RichText, ParsesTagsIntoStyledRuns) {
    struct Case {
        std::string text;
        std::vector<R> runs;
    };
    // A run exists only where there is text: nothing stands between </i> and </b> in the bold row,
    // so it gives three runs. A rejected tag joins the text beside it, so "</color>x" is one run,
    // not two.
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"<color=red>  3 died</color>", {{"  3 died", kRed}}},
        {"a <color=RED>b</color> c", {{"a ", kBase}, {"b", kRed}, {" c", kBase}}},
        {"<color=#00FF00>x", {{"x", {0, 1, 0, 1}}}},
        {"<color=#ff000080>x</color>", {{"x", Color::Rgb(255, 0, 0, 128 / 255.f)}}},
        {"<color=#f00>x</color>", {{"x", kRed}}},
        {"<color=\"green\">x</color>", {{"x", kGreen}}},
        {"<color=red>a<color=orange>b</color>c</color>d", {{"a", kRed}, {"b", kOrange}, {"c", kRed}, {"d", kBase}}},
        {"<b>bold <i>both</i></b> none", {{"bold ", kBase, true}, {"both", kBase, true, true}, {" none", kBase}}},
        {"<size=40>big</size> small", {{"big", kBase, false, false, 40}, {" small", kBase}}},
        {"<size=150%>x</size>", {{"x", kBase, false, false, 30}}},
        // Crossed tags: each closing tag closes the latest open tag of its own kind.
        {"<b><color=red>x</b>y</color>", {{"x", kRed, true}, {"y", kRed}}},
        // Unclosed tags last to the end.
        {"<color=red>open", {{"open", kRed}}},
        // Malformed or unknown tags read as plain text.
        {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", kBase}}},
        {"<color=#12345>x", {{"<color=#12345>x", kBase}}},
        {"<color>x", {{"<color>x", kBase}}},
        {"</color>x", {{"</color>x", kBase}}},
        {"a < b > c", {{"a < b > c", kBase}}},
        {"1 <2", {{"1 <2", kBase}}},
        {"<<b>x</b>", {{"<", kBase}, {"x", kBase, true}}},
        {"<size=abc>x", {{"<size=abc>x", kBase}}},
        {"<size=-3>x", {{"<size=-3>x", kBase}}},
        {"<b=1>x", {{"<b=1>x", kBase}}},
        {"<u>x</u>", {{"<u>x</u>", kBase}}},
        {"x</b>", {{"x</b>", kBase}}},
        {"<color=red\nline>x", {{"<color=red\nline>x", kBase}}},
    };
    // Percentages count from this size: 150% of 20 gives the 30 in the table.
    const RichText::Style base{kBase, false, false, 20.f};
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, base), Expect(c.runs)) << c.text;
}

TEST(RichText, TagColourAlphaFollowsTheBaseAlpha) {
    // Red itself has alpha 1, so the 0.5 can only come from the base; text faded as a whole fades
    // its coloured parts too.
    const auto runs = RichText::Parse("<color=red>x</color>", {kBase.WithAlpha(0.5f), false, false, 20.f});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].style.color.a, 0.5f);
}

TEST(RichText, StripKeepsWhatReadsOnScreen) {
    EXPECT_EQ(RichText::Strip("<color=red>   5 Workers</color> died"), "   5 Workers died");
    // Known tags vanish even when nested, while the unknown <x> is kept.
    EXPECT_EQ(RichText::Strip("<b><size=30>Winter</size></b> <x>"), "Winter <x>");
    EXPECT_EQ(RichText::Strip("a<"), "a<");
}

TEST(RichText, NamedColoursAreKnown) {
    for (const char* name : {"red", "green", "blue", "yellow", "white", "black", "orange", "grey", "gray", "cyan", "magenta", "lightblue"})
        EXPECT_TRUE(RichText::ParseColor(name).has_value()) << name;
    // Case is ignored, and both spellings give the same colour.
    EXPECT_EQ(RichText::ParseColor("grey"), RichText::ParseColor("Gray"));
    EXPECT_FALSE(RichText::ParseColor("#GG0000").has_value());
    EXPECT_FALSE(RichText::ParseColor("").has_value());
}

TEST(RichText, LongMalformedInputStaysLinear) {
    // Thousands of '<' without a '>' (or with one far away) must not take quadratic time.
    std::string text(200000, '<');
    // With its only '>' at the very end, a fresh scan from each '<' would take about 200000 *
    // 200000 / 2, or 2e10, steps.
    text += ">";
    const auto runs = RichText::Parse(text, {});
    // None of it is a tag, so all 200001 characters come back as a single run.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, text);
}

} // namespace
