/*
 * Checks the seeded random draws and the numeric helpers: integer and fractional ranges, clamped
 * interpolation, and conversion from double to int. The random tests fix their seeds so that a run
 * repeats, draw many times, and judge a range by which values turned up.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "runtime/Mathf.h"
#include "runtime/Random.h"

namespace {

TEST(RandomTest, InclusiveIntegerDrawReachesBothEnds) {
    struct Case {
        int a, b;
    };
    // The ranges at the ends of int catch a draw that works out b + 1 in int, which would overflow
    // at INT_MAX.
    for (Case c : {Case{0, 1}, Case{-3, 3}, Case{5, 5}, Case{INT_MAX - 2, INT_MAX}, Case{INT_MIN, INT_MIN + 2}}) {
        rt::Random r(42);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Between(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LE(v, c.b);
            seen.insert(v);
        }
        // Each value of the range must have turned up: -3..3 needs 3 + 3 + 1 = 7 different values,
        // 5..5 just one.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(c.b) - c.a + 1)) << c.a << ".." << c.b;
    }
}

TEST(RandomTest, ExclusiveUpperBoundAndEmptyRange) {
    rt::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(r.Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(r.Range(4, 4), 4);
    // A reversed range counts as empty too, and an empty range gives back its first argument.
    EXPECT_EQ(r.Range(4, 1), 4);
}

TEST(RandomTest, SameSeedSameSequence) {
    rt::Random a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, FractionalDrawStaysInsideInclusiveBounds) {
    rt::Random r(9);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = r.Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.2501f);
    EXPECT_GT(hi, 0.7499f);
}

TEST(MathTest, InterpolationRoundingAndTruncation) {
    EXPECT_FLOAT_EQ(rt::Lerp(10, 20, 0.5f), 15);
    EXPECT_FLOAT_EQ(rt::Lerp(10, 20, 2.f), 20);
    EXPECT_FLOAT_EQ(rt::Lerp(10, 20, -1.f), 10);
    EXPECT_FLOAT_EQ(rt::InverseLerp(0, 10, 5), 0.5f);
    EXPECT_FLOAT_EQ(rt::InverseLerp(0, 10, 50), 1.f);
    // Equal ends would mean dividing by zero, so the answer is fixed at 0.
    EXPECT_FLOAT_EQ(rt::InverseLerp(3, 3, 7), 0.f);
    struct Round {
        double in;
        int out;
    };
    // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    for (Round c :
         {Round{2.5, 2}, Round{3.5, 4}, Round{-2.5, -2}, Round{-3.5, -4}, Round{2.4, 2}, Round{2.6, 3}, Round{0.5, 0}, Round{1.5, 2}})
        EXPECT_EQ(rt::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(rt::TruncToInt(-1.9), -1);
    EXPECT_EQ(rt::TruncToInt(1.9), 1);
    // Casting such a double straight to int is undefined in C++, so out-of-range values stop at
    // the int limits and NaN gives 0.
    EXPECT_EQ(rt::TruncToInt(1e20), INT_MAX);
    EXPECT_EQ(rt::TruncToInt(-1e20), INT_MIN);
    EXPECT_EQ(rt::TruncToInt(std::nan("")), 0);
}

} // namespace
