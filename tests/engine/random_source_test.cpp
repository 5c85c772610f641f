/*
 * Checks the shared random source for repeatability from a seed and for bounded draws that cover
 * their range exactly. Each test seeds before it draws, so neither depends on what ran earlier.
 */
#include "engine/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace quindle {
namespace {

std::vector<std::int32_t> Draws(std::uint32_t seed) {
    SeedRandom(seed);
    std::vector<std::int32_t> draws;
    // Alternating the bounds makes the comparison cover draws whose range changes from one call to
    // the next.
    for (int i = 0; i < 1000; ++i) draws.push_back(RandomInt(i % 2 == 0 ? 1000 : 7));
    return draws;
}

TEST(RandomSource, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_EQ(Draws(0), Draws(0));
    EXPECT_EQ(Draws(4294967295u), Draws(4294967295u));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(RandomSource, EveryBoundGivesEveryValueAndNothingElse) {
    SeedRandom(7);
    for (std::int32_t bound : {1, 2, 5, 12, 99, 100, 1000}) {
        std::vector<int> seen(static_cast<std::size_t>(bound), 0);
        // With 40 draws per value on average, a uniform source misses a given value with a chance
        // of about e^-40.
        for (int i = 0; i < 40 * bound; ++i) {
            std::int32_t value = RandomInt(bound);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, bound);
            ++seen[static_cast<std::size_t>(value)];
        }
        for (std::int32_t value = 0; value < bound; ++value) {
            EXPECT_GT(seen[static_cast<std::size_t>(value)], 0) << value << " of " << bound;
        }
    }
}

}  // namespace
}  // namespace quindle
