/*
 * Checks how records become JSON text through ToJson and how text is laid over an existing record
 * through FromJson. Each record names its fields once, in VisitFields, and that one list serves
 * both directions by handing the visitor a key and a reference. Most reading tests therefore begin
 * with a record in a known state, read a text into it, and compare both what changed and what did
 * not. A value that does not fit its field leaves the read successful, whereas text refused as a
 * whole gives a false result with an error.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Utf8.h"
#include "runtime/serial/RecordReader.h"
#include "runtime/serial/RecordWriter.h"

namespace {

using rt::serial::FromJson;
using rt::serial::ToJson;

// The values have gaps, so a number in the text shows itself as the enum's own value and not its
// position: Angry is written as 3, although it is the second name.
enum class Mood : std::int32_t { Calm = 0, Angry = 3, Hungry = 7 };

struct Inner {
    // The defaults are neither zero nor empty, so a field that kept its default can be told from
    // one that was reset.
    std::int32_t count = 5;
    std::string label = "inner";
    // The calls' order is the order of the keys in the written text, so moving a line here changes
    // the expected JSON.
    template <class V>
    void VisitFields(V& v) {
        v("count", count);
        v("label", label);
    }
    // Compares every member, and also lets a list of Inner be compared as a whole.
    bool operator==(const Inner&) const = default;
};

// Holds one field for each shape the tests need: plain values, an enum, text, lists of values, of
// records and of lists, a fixed array and a nested record.
struct Outer {
    std::int32_t larva = 0;
    float x = 0.33f;
    double health = 1.0;
    bool winter = false;
    std::string name = "nest";
    Mood mood = Mood::Calm;
    // Starts with elements so a test can see whether a list was kept or replaced: a missing key
    // leaves {1, 2}, while a list in the text takes its place entirely.
    std::vector<std::int32_t> numbers{1, 2};
    std::vector<Inner> inners;
    std::array<std::int32_t, 3> chances{};
    Inner single;
    std::vector<std::vector<Mood>> moods;
    template <class V>
    void VisitFields(V& v) {
        v("larva", larva);
        v("x", x);
        v("health", health);
        v("winter", winter);
        v("name", name);
        v("mood", mood);
        v("numbers", numbers);
        v("inners", inners);
        v("chances", chances);
        v("single", single);
        v("moods", moods);
    }
    bool operator==(const Outer&) const = default;
};

struct OneFloat {
    float f = 0;
    template <class V>
    void VisitFields(V& v) {
        v("f", f);
    }
};

struct OneDouble {
    double d = 0;
    template <class V>
    void VisitFields(V& v) {
        v("d", d);
    }
};

struct Integers {
    // Starting at 1 separates a skipped value from one clamped to 0: in the clamping test c stays
    // 1 while u becomes 0.
    std::int32_t a = 1, b = 1, c = 1;
    std::uint8_t u = 1;
    Mood m = Mood::Angry;
    template <class V>
    void VisitFields(V& v) {
        v("a", a);
        v("b", b);
        v("c", c);
        v("u", u);
        v("m", m);
    }
};

// std::vector<bool> packs its elements and hands out proxies instead of bool references, so a
// visitor cannot treat it quite like the other lists.
struct Flags {
    std::vector<bool> flags;
    template <class V>
    void VisitFields(V& v) {
        v("flags", flags);
    }
};

TEST(RecordSerial, WritesCompactJsonWithKeysInFieldOrder) {
    Outer o;
    o.inners.push_back({});
    o.moods = {{Mood::Angry}, {}};
    // A whole double is written without a decimal point, so health 1.0 appears as 1, and an empty
    // inner list still appears as [].
    EXPECT_EQ(ToJson(o), R"({"larva":0,"x":0.33,"health":1,"winter":false,"name":"nest","mood":0,"numbers":[1,2],)"
                         R"("inners":[{"count":5,"label":"inner"}],"chances":[0,0,0],"single":{"count":5,"label":"inner"},)"
                         R"("moods":[[3],[]]})");
}

TEST(RecordSerial, FloatsAndDoublesAreWrittenShortestAndReadBackExactly) {
    struct Case {
        float f;
        const char* text;
    };
    // A zero is written without its sign: "-0" would read back as the integer 0.
    for (const Case c : {Case{0.33f, "0.33"}, Case{0.1f, "0.1"}, Case{100.f, "100"}, Case{-0.f, "0"}, Case{1e-45f, "1e-45"},
                         Case{3.4028235e38f, "3.4028235e+38"}, Case{16777217.f, "16777216"}}) {
        // 16777217 needs 25 significant bits and a float has 24, so that literal is already
        // 16777216 before anything is written.
        OneFloat r{c.f};
        const std::string json = ToJson(r);
        EXPECT_EQ(json, std::string("{\"f\":") + c.text + "}");
        // No case uses 42, so a read that sets nothing cannot pass by chance.
        OneFloat back{42.f};
        ASSERT_TRUE(FromJson(json, back));
        EXPECT_EQ(back.f, c.f) << c.text;
    }
    // Covers both ends of the double range, the smallest subnormal and the largest finite value,
    // along with fractions that have no exact binary form.
    for (const double d : {0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, -2.5}) {
        OneDouble back{};
        ASSERT_TRUE(FromJson(ToJson(OneDouble{d}), back));
        EXPECT_EQ(back.d, d);
    }
    EXPECT_EQ(ToJson(OneDouble{0.1}), R"({"d":0.1})");
}

// JSON has no spelling for these values, so writing them as they are would give text that no JSON
// reader accepts.
TEST(RecordSerial, NotANumberAndInfinityAreWrittenAsZero) {
    struct Odd {
        OneFloat nan{std::numeric_limits<float>::quiet_NaN()};
        OneDouble inf{std::numeric_limits<double>::infinity()};
        OneDouble negInf{-std::numeric_limits<double>::infinity()};
    } odd;
    EXPECT_EQ(ToJson(odd.nan), R"({"f":0})");
    EXPECT_EQ(ToJson(odd.inf), R"({"d":0})");
    EXPECT_EQ(ToJson(odd.negInf), R"({"d":0})");
}

TEST(RecordSerial, RoundTripIsByteIdentical) {
    Outer o;
    o.larva = -7;
    o.x = 1.0f / 3.0f;
    o.health = 0.987654321;
    o.winter = true;
    // Mixes characters that JSON must escape (quote, newline, backslash, a control character) with
    // a two-byte and a four-byte UTF-8 character.
    o.name = "Ameisen \"Staat\"\n\\ \xC3\xBC \xF0\x9F\x90\x9C \x01";
    o.mood = Mood::Hungry;
    o.numbers = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    o.inners = {{1, "a"}, {2, ""}};
    o.chances = {10, 20, 70};
    o.single = {9, "s"};
    o.moods = {{Mood::Angry, Mood::Calm}};
    const std::string first = ToJson(o);
    Outer back;
    // Cleared so that the numbers compared below can only have come from the text, not from the
    // default {1, 2}.
    back.numbers.clear();
    ASSERT_TRUE(FromJson(first, back));
    EXPECT_EQ(back, o);
    // Writing the record a second time must give the same bytes, which also covers the spelling of
    // numbers and escapes that comparing records cannot see.
    EXPECT_EQ(ToJson(back), first);
}

TEST(RecordSerial, UnknownKeysAreSkippedAtEveryLevel) {
    Outer back;
    ASSERT_TRUE(FromJson(R"({"zzz":{"deep":[1,{"a":[]}]},"larva":4,"single":{"new":true,"count":8,"more":null},)"
                         R"("inners":[{"label":"q","extra":[1,2,3]}],"tail":"x"})",
                         back));
    Outer expected;
    expected.larva = 4;
    expected.single.count = 8;
    // The text gives this element only a label, so its count is the 5 that a new Inner starts
    // with.
    expected.inners = {Inner{5, "q"}};
    EXPECT_EQ(back, expected);
}

TEST(RecordSerial, MissingKeysKeepConstructorValues) {
    Outer back;
    // An empty object in the list still adds one element, made of defaults.
    ASSERT_TRUE(FromJson(R"({"inners":[{}],"single":{}})", back));
    Outer expected;
    expected.inners = {Inner{}};
    EXPECT_EQ(back, expected);
}

TEST(RecordSerial, KeysInAnotherOrderAreStillFound) {
    Outer back;
    ASSERT_TRUE(FromJson(R"({"name":"n","larva":2,"mood":3})", back));
    EXPECT_EQ(back.larva, 2);
    EXPECT_EQ(back.name, "n");
    EXPECT_EQ(back.mood, Mood::Angry);
}

TEST(RecordSerial, ValuesOfTheWrongKindLeaveTheFieldAsItWas) {
    Outer back;
    // Near misses count as the wrong kind too: 1 is not taken for a bool, nor "4" or 1.5 for a
    // whole number. The read itself still succeeds.
    ASSERT_TRUE(FromJson(R"({"larva":"4","x":true,"health":"1","winter":1,"name":5,"mood":1.5,"numbers":{},)"
                         R"("inners":7,"chances":"abc","single":[1],"moods":null})",
                         back));
    EXPECT_EQ(back, Outer{});

    // Inside a list each element is made fresh; a bad element keeps its fresh value in place.
    ASSERT_TRUE(FromJson(R"({"numbers":[1,"x",3.5,4],"inners":[{"count":1},5,{"count":3}],"chances":[1,"q"]})", back));
    // A fresh integer is 0, so "x" and 3.5 each leave a 0 and the 4 keeps its place at index 3.
    EXPECT_EQ(back.numbers, (std::vector<std::int32_t>{1, 0, 0, 4}));
    EXPECT_EQ(back.inners, (std::vector<Inner>{{1, "inner"}, {}, {3, "inner"}}));
    EXPECT_EQ(back.chances, (std::array<std::int32_t, 3>{1, 0, 0}));
}

TEST(RecordSerial, IntegersBeyondTheRangeAreClamped) {
    Integers back;
    ASSERT_TRUE(FromJson(R"({"a":2147483648,"b":-9223372036854775808,"c":1e3,"u":-4,"m":4294967296})", back));
    EXPECT_EQ(back.a, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(back.b, std::numeric_limits<std::int32_t>::min());
    // This is 2^64 - 1, which fits no signed 64-bit integer; going through one would wrap it to -1
    // instead of ending at the maximum. The text names only a, so the checks on c, u and m below
    // still see the first read.
    ASSERT_TRUE(FromJson(R"({"a":18446744073709551615})", back));
    EXPECT_EQ(back.a, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(back.c, 1); // written with an exponent: not an integer
    EXPECT_EQ(back.u, 0);
    // 4294967296 is 2^32, whose low 32 bits are 0, so cutting it short would have given Calm.
    EXPECT_EQ(back.m, Mood::Angry); // no such value of the underlying type
}

TEST(RecordSerial, FixedArraysReadWhatBothHave) {
    Outer back;
    back.chances = {7, 8, 9};
    ASSERT_TRUE(FromJson(R"({"chances":[1]})", back));
    // Only index 0 is in the text, so 8 and 9 survive; unlike a vector, a fixed array is filled in
    // place.
    EXPECT_EQ(back.chances, (std::array<std::int32_t, 3>{1, 8, 9}));
    // The text has five values for three places, so 7 and 8 are dropped without failing the read.
    ASSERT_TRUE(FromJson(R"({"chances":[4,5,6,7,8]})", back));
    EXPECT_EQ(back.chances, (std::array<std::int32_t, 3>{4, 5, 6}));
}

TEST(RecordSerial, UnreadableTextLeavesTheRecordAndSaysWhy) {
    struct Case {
        std::string text;
        // Describes the case in a failure message; it is not compared with the reader's own error
        // text.
        const char* why;
    };
    const std::vector<Case> cases{
        {"", "empty"},
        {"{\"larva\":3", "truncated"},
        {"{\"larva\":3}}", "trailing"},
        {"[1,2]", "not an object"},
        {"{\"name\":\"\xFF\"}", "bad UTF-8"},
        {"\"\xF0", "the text ends inside a multi-byte UTF-8 sequence"},
        {"{\"label\":\"\xF4\x8F", "cut inside a four-byte sequence in an object"},
        {"[\"\xE2\x82", "cut inside a three-byte sequence"},
        {"{\"larva\":01}", "leading zero"},
        {std::string(100000, '[') + std::string(100000, ']'), "deep nesting, not an object"},
        {std::string(rt::serial::JsonTree::kMaxInputBytes + 1, ' '), "too large"},
    };
    for (const Case& c : cases) {
        Outer back;
        // One case is cut off just after a complete "larva":3, so a 3 here would mean that fields
        // were stored before the whole text had been accepted.
        back.larva = 11;
        const rt::serial::ReadResult result = FromJson(c.text, back);
        EXPECT_FALSE(result) << c.why;
        EXPECT_FALSE(result.error.empty()) << c.why;
        EXPECT_EQ(back.larva, 11) << c.why;
    }
}

// Nothing we write nests deeper than a few levels; a text that does is no file of ours, and
// refusing it bounds the stack that reading takes.
TEST(RecordSerial, NestingBeyondTheLimitIsRefusedAnywhere) {
    // The outer object is itself one level, hence depth - 1 brackets: nested(3) gives
    // {"deep":[[]],"larva":6}. The depth must be at least 1, as the subtraction is unsigned.
    const auto nested = [](std::size_t depth) {
        return "{\"deep\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + ",\"larva\":6}";
    };
    Outer back;
    ASSERT_TRUE(FromJson(nested(rt::serial::JsonTree::kMaxDepth), back));
    EXPECT_EQ(back.larva, 6);
    Outer refused;
    EXPECT_FALSE(FromJson(nested(rt::serial::JsonTree::kMaxDepth + 1), refused));
    EXPECT_FALSE(FromJson(nested(200000), refused));
    // Keeping 0 instead of the 6 at the end of both texts shows that neither refusal stored
    // anything.
    EXPECT_EQ(refused.larva, 0);
}

TEST(RecordSerial, InvalidUtf8InAStringIsRepairedSoTheFileStaysReadable) {
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that the string's end cuts
    // off. Each becomes one U+FFFD, the bytes EF BF BD.
    Inner r{1, "ok\xFF\xC3"};
    const std::string json = ToJson(r);
    EXPECT_EQ(json, "{\"count\":1,\"label\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"}");
    Inner back;
    EXPECT_TRUE(FromJson(json, back));
}

TEST(RecordSerial, BoolListsWork) {
    Flags r{{true, false, true}};
    EXPECT_EQ(ToJson(r), R"({"flags":[true,false,true]})");
    Flags back;
    ASSERT_TRUE(FromJson(R"({"flags":[false,1,true]})", back));
    // The 1 is not a bool, so the middle element keeps its fresh false.
    EXPECT_EQ(back.flags, (std::vector<bool>{false, false, true}));
}

} // namespace

namespace {

// Half a surrogate pair in an escape names no character: we never write one, and a text with
// one is refused like any other text that is not JSON.
TEST(RecordSerial, HalfASurrogatePairIsRefused) {
    Inner back;
    EXPECT_FALSE(FromJson(R"({"count":2,"label":"a\udDAAb"})", back));
    EXPECT_TRUE(FromJson(R"({"count":2,"label":"a\ud83d\udc1cb"})", back));
    // The literal is split because a hex escape takes in every hex digit after it, and b is one:
    // joined, it would read as \x9Cb.
    EXPECT_EQ(back.label, "a\xF0\x9F\x90\x9C"
                          "b");
}

} // namespace
