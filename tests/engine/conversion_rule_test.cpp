// Sweeps the conversion rule over all 99 percentages it can be given.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>

#include "engine/rules.h"

namespace quindle {
namespace {

TEST(ConversionRule, AcceptsExactlyTheThirtyNinePercentages) {
    const std::vector<std::int32_t> expected = {4,  5,  8,  10, 12, 15, 16, 20, 24, 25, 28, 30, 32,
                                                35, 36, 40, 44, 45, 48, 50, 52, 55, 56, 60, 64, 65,
                                                68, 70, 72, 75, 76, 80, 84, 85, 88, 90, 92, 95, 96};
    std::vector<std::int32_t> accepted;
    for (std::int32_t percent = 1; percent <= 99; ++percent) {
        if (AcceptConversion(percent)) accepted.push_back(percent);
    }
    EXPECT_EQ(accepted, expected);
}

TEST(ConversionRule, FractionsAreReducedAndEqualThePercentage) {
    std::map<std::int32_t, int> denominators;
    for (std::int32_t percent = 1; percent <= 99; ++percent) {
        auto fraction = AcceptConversion(percent);
        if (!fraction) continue;
        EXPECT_EQ(std::gcd(fraction->numerator, fraction->denominator), 1) << percent;
        EXPECT_EQ(fraction->numerator * 100, percent * fraction->denominator) << percent;
        ++denominators[fraction->denominator];
    }
    const std::map<std::int32_t, int> expected = {{25, 20}, {20, 8}, {10, 4},
                                                  {5, 4},   {4, 2},  {2, 1}};
    EXPECT_EQ(denominators, expected);
}

TEST(ConversionRule, NamedCases) {
    EXPECT_EQ(AcceptConversion(5), (Fraction{1, 20}));
    EXPECT_EQ(AcceptConversion(25), (Fraction{1, 4}));
    EXPECT_EQ(AcceptConversion(75), (Fraction{3, 4}));
    EXPECT_EQ(AcceptConversion(50), (Fraction{1, 2}));
    EXPECT_EQ(AcceptConversion(35), (Fraction{7, 20}));
    for (std::int32_t rejected : {1, 2, 3, 6, 99}) {
        EXPECT_FALSE(AcceptConversion(rejected)) << rejected;
    }
}

TEST(GCD, EuclidOnTheConversionCalls) {
    struct Case {
        std::int32_t a, b, gcd;
    };
    const Case cases[] = {{5, 100, 5},  {1, 100, 1},   {2, 100, 2},   {4, 100, 4},
                          {35, 100, 5}, {50, 100, 50}, {75, 100, 25}, {40, 100, 20},
                          {100, 5, 5},  {12, 18, 6},   {7, 7, 7}};
    for (const Case& c : cases) EXPECT_EQ(GCD(c.a, c.b), c.gcd) << c.a << " " << c.b;
    for (std::int32_t a = 1; a <= 99; ++a) EXPECT_EQ(GCD(a, 100), std::gcd(a, 100)) << a;
}

}  // namespace
}  // namespace quindle
