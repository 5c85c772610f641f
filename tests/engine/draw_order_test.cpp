// Replays the documented order of random draws by hand and checks that each
// generator makes exactly those draws, no more and no fewer.
#include <gtest/gtest.h>

#include <string>

#include "engine/generators.h"
#include "engine/random_source.h"
#include "engine/rules.h"

namespace quindle {
namespace {

constexpr std::int32_t kProbeBound = 1'000'000;

// The draw that follows a generator call tells whether it consumed exactly
// the replayed draws.
struct Replay {
    std::string question;
    std::string answer;
    std::int32_t next;
};

std::int32_t ReplayPercent(bool large, std::int32_t maxPercent) {
    return PercentFromIndex(large, RandomInt(large ? LargePercentCount(maxPercent) : 100));
}

Replay ReplayCalculation(std::uint32_t seed, std::int32_t maxNumber, std::int32_t maxPercent) {
    SeedRandom(seed);
    bool large = UsesLargePercentages(RandomInt(5), maxPercent);
    for (;;) {
        std::int32_t number = RandomInt(maxNumber) + 1;
        std::int32_t percent = ReplayPercent(large, maxPercent);
        if (auto x = AcceptCalculation(number, percent, maxNumber)) {
            return {"Calculate " + std::to_string(percent) + "% of " + std::to_string(number),
                    std::to_string(*x), RandomInt(kProbeBound)};
        }
    }
}

Replay ReplayOperation(std::uint32_t seed, std::int32_t maxNumber, std::int32_t maxPercent) {
    SeedRandom(seed);
    bool large = UsesLargePercentages(RandomInt(5), maxPercent);
    for (;;) {
        std::int32_t number = RandomInt(maxNumber) + 1;
        std::int32_t percent = ReplayPercent(large, maxPercent);
        auto operation = static_cast<Operation>(RandomInt(2));
        if (auto x = AcceptOperation(number, percent, operation, maxNumber)) {
            std::string question = operation == Operation::Add
                                       ? "Add " + std::to_string(percent) + "% to "
                                       : "Subtract " + std::to_string(percent) + "% from ";
            return {question + std::to_string(number), std::to_string(*x), RandomInt(kProbeBound)};
        }
    }
}

Replay ReplayConversion(std::uint32_t seed) {
    SeedRandom(seed);
    for (;;) {
        std::int32_t percent = RandomInt(99) + 1;
        auto fraction = AcceptConversion(percent);
        if (!fraction) continue;
        std::string text =
            std::to_string(fraction->numerator) + "/" + std::to_string(fraction->denominator);
        bool toFraction = RandomInt(2) == 0;
        std::int32_t next = RandomInt(kProbeBound);
        if (toFraction)
            return {"Convert " + std::to_string(percent) + "% into a fraction", text, next};
        return {"Convert " + text + " into a percentage", std::to_string(percent) + "%", next};
    }
}

void ExpectSameAsReplay(const Exercise& made, const Replay& replay, std::uint32_t seed) {
    EXPECT_EQ(made.question, replay.question) << "seed " << seed;
    EXPECT_EQ(made.answer, replay.answer) << "seed " << seed;
    EXPECT_EQ(RandomInt(kProbeBound), replay.next) << "seed " << seed;
}

class DrawOrder : public testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

TEST_P(DrawOrder, CalculationDrawsROnceThenNumberAndPercentPerAttempt) {
    auto [maxNumber, maxPercent] = GetParam();
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        Replay replay = ReplayCalculation(seed, maxNumber, maxPercent);
        SeedRandom(seed);
        ExpectSameAsReplay(CalculationQuestion(maxNumber, maxPercent), replay, seed);
    }
}

TEST_P(DrawOrder, OperationDrawsROnceThenNumberPercentAndOperationPerAttempt) {
    auto [maxNumber, maxPercent] = GetParam();
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        Replay replay = ReplayOperation(seed, maxNumber, maxPercent);
        SeedRandom(seed);
        ExpectSameAsReplay(OperationQuestion(maxNumber, maxPercent), replay, seed);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSettings, DrawOrder,
                         testing::Values(std::pair{1000, 400}, std::pair{1000, 100},
                                         std::pair{100, 400}, std::pair{100, 100}),
                         [](const testing::TestParamInfo<DrawOrder::ParamType>& info) {
                             return "Numbers" + std::to_string(info.param.first) + "Percent" +
                                    std::to_string(info.param.second);
                         });

TEST(DrawOrderConversion, PercentPerAttemptThenDirectionOnce) {
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        Replay replay = ReplayConversion(seed);
        SeedRandom(seed);
        ExpectSameAsReplay(ConversionQuestion(), replay, seed);
    }
}

}  // namespace
}  // namespace quindle
