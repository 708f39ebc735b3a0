/*
 * Checks the bounds of the int and float ranges and that a seed fixes the sequence. The generator
 * is static and shared, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, RangesFollowThePlatformRules) {
    Random::InitState(3);
    std::set<int> seen;
    bool floatReachedMax = false;
    for (int i = 0; i < 20000; ++i) {
        const int n = Random::Range(3, 6);  // 3, 4 or 5: the maximum is excluded
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        seen.insert(n);
        const float f = Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The float range includes its maximum: the top of the 24-bit draw maps onto it exactly.
    for (int i = 0; i < 40000000 && !floatReachedMax; ++i)
        floatReachedMax = Random::value() == 1.0f;
    // The seed is fixed, so whether the loop meets the maximum is repeatable; changing the
    // generator or the draws before it can change the outcome.
    EXPECT_TRUE(floatReachedMax);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(Random::Range(0, 1000));
    // Seeding again must start the sequence over, whatever was drawn before.
    Random::InitState(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
}
