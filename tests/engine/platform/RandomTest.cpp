/*
 * Tests the game's seeded random numbers, the system's secure ones and the SHA-256 digest. The
 * seeded generator is checked for exact repeatability, then for range limits and even spread. All
 * seeds are fixed, so a failure there repeats on the next run.
 */
#include "engine/platform/Random.h"

#include "engine/platform/SecureRandom.h"
#include "engine/platform/Sha256.h"

#include <algorithm>
#include <array>
#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using engine::platform::Random;
using engine::platform::SecureRandom;
using engine::platform::Sha256;

TEST(Random, ASeedGivesTheSameSequenceOnEveryBuild) {
    // Pinned: a change here replays every recorded game differently.
    Random random(42);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) {
        draws.push_back(random.Range(0, 100));
    }
    EXPECT_EQ(draws, (std::vector<int>{37, 79, 95, 18, 73, 77}));
    // Continues the same sequence after the six draws above, so adding or removing a draw changes
    // this value.
    EXPECT_FLOAT_EQ(random.Value(), 0.5986585f);

    random.SetSeed(42);
    EXPECT_EQ(random.Range(0, 100), 37);
    Random::Shared().SetSeed(42);
    EXPECT_EQ(Random::Shared().Range(0, 100), 37);
}

TEST(Random, IntegerRangesStayInsideAndCoverEveryValue) {
    const struct {
        int min;
        int max;
    } cases[] = {{0, 1}, {0, 3}, {-5, 5}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MAX}};
    Random random(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        // The upper end is exclusive: {-5, 5} must yield ten different values. The span is
        // computed in long long because INT_MAX - INT_MIN overflows an int.
        if (static_cast<long long>(c.max) - c.min <= 10) {
            EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min) << c.min;
        }
    }
    // An empty or reversed integer range gives min.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
}

TEST(Random, DrawsAreEvenlySpread) {
    Random random(11);
    std::array<int, 3> buckets{};
    for (int i = 0; i < 30000; ++i) {
        ++buckets[static_cast<size_t>(random.Range(0, 3))];
    }
    for (const int count : buckets) {
        // 30,000 draws over three values average 10,000 each; 400 is nearly five standard
        // deviations.
        EXPECT_NEAR(count, 10000, 400);
    }
    // Start at the opposite ends, so the draws have to pull them apart.
    float low = 1;
    float high = 0;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(2.0f, 4.0f);
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 4.0f);
        low = std::min(low, random.Value());
        high = std::max(high, random.Value());
        const auto point = random.InsideUnitCircle();
        // The small margin allows for rounding in the squared length.
        ASSERT_LE(point.SqrMagnitude(), 1.0f + 1e-6f);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    // Reversed float bounds still give a value between the two, where the integer version returns
    // its first argument.
    const float reversed = random.Range(5.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 5.0f);
}

TEST(SecureRandom, GivesFreshBytesAndHex) {
    EXPECT_EQ(SecureRandom::Bytes(128).size(), 128u);
    EXPECT_TRUE(SecureRandom::Bytes(0).empty());
    const std::string first = SecureRandom::HexString(16);
    // Two hex digits for each of the 16 bytes.
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, SecureRandom::HexString(16));
}

TEST(Sha256, MatchesTheStandardDigests) {
    EXPECT_EQ(Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Bytes above 0x7f, which are negative where char is signed.
    EXPECT_EQ(Sha256::Hex("\xc3\xa9"),
              "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"); // é in UTF-8
}
