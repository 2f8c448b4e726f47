/*
 * Compares the portable float conversions with FloatToText and TextToFloat. The first test writes
 * a value with both writers, as float and as double, and sends the text back through the reader of
 * the same pair. The second gives both readers one text and compares first whether they take it,
 * then what they read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/FloatText.h"

namespace rt {
namespace {

// The browser build writes and reads floats with the portable pair: what it writes must read
// back to the same value in both, and it must take and refuse the same texts as the desktop.
TEST(FloatText, ThePortableFormReadsBackExactlyAndMatchesTheDesktopOutsideExponents) {
    for (const double v : {0.0, 1.0, -2.5, 0.1, 0.33, 1.0 / 3.0, 100.0, 123456.789, 1e21, 2.5e-7, 0.0001,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        for (const bool asFloat : {false, true}) {
            char portable[64], desktop[64];
            const std::size_t p = asFloat ? PortableFloatToText(static_cast<float>(v), portable, sizeof portable)
                                          : PortableFloatToText(v, portable, sizeof portable);
            const std::size_t d =
                asFloat ? FloatToText(static_cast<float>(v), desktop, sizeof desktop) : FloatToText(v, desktop, sizeof desktop);
            const std::string text(portable, p), expected(desktop, d);
            // Texts are compared where neither has an exponent, because the two writers may spell
            // a value such as 1e21 differently. The values read back are checked in either case.
            if (text.find('e') == std::string::npos && expected.find('e') == std::string::npos) {
                EXPECT_EQ(text, expected) << v;
            }
            if (asFloat) {
                float back = 0, again = 0;
                ASSERT_TRUE(PortableTextToFloat(text, back)) << text;
                ASSERT_TRUE(TextToFloat(expected, again)) << expected;
                // The expected value is narrowed first: 0.1 as a float is not the double 0.1, so
                // comparing with v itself would fail.
                EXPECT_EQ(back, static_cast<float>(v)) << text;
                EXPECT_EQ(again, static_cast<float>(v)) << expected;
            } else {
                double back = 0, again = 0;
                ASSERT_TRUE(PortableTextToFloat(text, back)) << text;
                ASSERT_TRUE(TextToFloat(expected, again)) << expected;
                EXPECT_EQ(back, v) << text;
                EXPECT_EQ(again, v) << expected;
            }
        }
    }
}

TEST(FloatText, ThePortableReaderTakesAndRefusesWhatTheDesktopDoes) {
    for (const char* text :
         {"1", "-0.5", "1e3", "2.5E-2", "+1", " 1", "1 ", "0x10", "1e999", "1e-999", "4e-320", "", "-", "1.5x", "inf", "nan"}) {
        // Both start at 7, which none of the texts stands for, so one reader taking a text without
        // storing a value shows up as a difference.
        double portable = 7, desktop = 7;
        const bool p = PortableTextToFloat(text, portable), d = TextToFloat(text, desktop);
        EXPECT_EQ(p, d) << '"' << text << '"';
        // NaN is unequal even to itself, so an accepted "nan" is judged by the two verdicts alone.
        if (p && d && !std::isnan(desktop)) {
            EXPECT_EQ(portable, desktop) << text;
        }
    }
}

} // namespace
} // namespace rt
