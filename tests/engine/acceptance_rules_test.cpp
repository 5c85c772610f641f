// Sweeps the calculation and operation acceptance rules over every attempt a
// branch can make and checks the set of exercises that can occur.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <string>

#include "engine/rules.h"
#include "outcome_counts.h"

namespace quindle {
namespace {

namespace counts = test_support::outcome_counts;

enum class Form { Calculation, Addition, Subtraction };

std::optional<std::int32_t> Rule(Form form, std::int32_t number, std::int32_t percent,
                                 std::int32_t maxNumber) {
    switch (form) {
        case Form::Calculation:
            return AcceptCalculation(number, percent, maxNumber);
        case Form::Addition:
            return AcceptOperation(number, percent, Operation::Add, maxNumber);
        case Form::Subtraction:
            return AcceptOperation(number, percent, Operation::Subtract, maxNumber);
    }
    return std::nullopt;
}

// Every attempt of a branch: each base number with each raw percentage draw.
template <typename Visit>
void ForEachAttempt(std::int32_t maxNumber, bool large, Visit visit) {
    std::int32_t bound = large ? LargePercentCount(400) : 100;
    for (std::int32_t number = 1; number <= maxNumber; ++number) {
        for (std::int32_t index = 0; index < bound; ++index) {
            visit(number, PercentFromIndex(large, index));
        }
    }
}

struct Sweep {
    int outcomes = 0;
    std::set<std::int32_t> percents;
    std::int32_t minNumber = INT32_MAX, maxNumber = 0;
    std::int32_t minAnswer = INT32_MAX, maxAnswer = 0;
};

Sweep SweepRule(Form form, std::int32_t limit, bool large) {
    Sweep sweep;
    ForEachAttempt(limit, large, [&](std::int32_t number, std::int32_t percent) {
        auto answer = Rule(form, number, percent, limit);
        if (!answer) return;
        ++sweep.outcomes;
        sweep.percents.insert(percent);
        sweep.minNumber = std::min(sweep.minNumber, number);
        sweep.maxNumber = std::max(sweep.maxNumber, number);
        sweep.minAnswer = std::min(sweep.minAnswer, *answer);
        sweep.maxAnswer = std::max(sweep.maxAnswer, *answer);
    });
    return sweep;
}

struct OutcomeRow {
    const char* name;
    Form form;
    std::int32_t limit;
    bool large;
    int outcomes;
    int percentCount;
    std::int32_t minNumber, maxNumber, minAnswer, maxAnswer;
};

class OutcomeTable : public testing::TestWithParam<OutcomeRow> {};

TEST_P(OutcomeTable, SweepGivesTheAcceptableOutcomes) {
    const OutcomeRow& row = GetParam();
    Sweep sweep = SweepRule(row.form, row.limit, row.large);
    EXPECT_EQ(sweep.outcomes, row.outcomes);
    EXPECT_EQ(static_cast<int>(sweep.percents.size()), row.percentCount);
    if (row.outcomes == 0) return;
    EXPECT_EQ(sweep.minNumber, row.minNumber);
    EXPECT_EQ(sweep.maxNumber, row.maxNumber);
    EXPECT_EQ(sweep.minAnswer, row.minAnswer);
    EXPECT_EQ(sweep.maxAnswer, row.maxAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    AllBranches, OutcomeTable,
    testing::Values(
        OutcomeRow{"Calculation1000Small", Form::Calculation, 1000, false,
                   counts::kCalculationSmall1000, 98, 4, 1000, 1, 990},
        OutcomeRow{"Calculation100Small", Form::Calculation, 100, false,
                   counts::kCalculationSmall100, 54, 4, 96, 1, 81},
        OutcomeRow{"Calculation1000Large", Form::Calculation, 1000, true,
                   counts::kCalculationLarge1000, 12, 1, 800, 2, 1000},
        OutcomeRow{"Calculation100Large", Form::Calculation, 100, true,
                   counts::kCalculationLarge100, 12, 1, 80, 2, 100},
        OutcomeRow{"Addition1000Small", Form::Addition, 1000, false, counts::kAdditionSmall1000, 99,
                   2, 950, 3, 1000},
        OutcomeRow{"Subtraction1000Small", Form::Subtraction, 1000, false,
                   counts::kSubtractionSmall1000, 99, 2, 1000, 1, 990},
        OutcomeRow{"Addition100Small", Form::Addition, 100, false, counts::kAdditionSmall100, 59, 2,
                   90, 3, 100},
        OutcomeRow{"Subtraction100Small", Form::Subtraction, 100, false,
                   counts::kSubtractionSmall100, 57, 2, 98, 1, 81},
        OutcomeRow{"Addition1000Large", Form::Addition, 1000, true, counts::kAdditionLarge1000, 12,
                   1, 444, 3, 1000},
        OutcomeRow{"Addition100Large", Form::Addition, 100, true, counts::kAdditionLarge100, 12, 1,
                   44, 3, 100},
        OutcomeRow{"Subtraction1000Large", Form::Subtraction, 1000, true, 0, 0, 0, 0, 0, 0},
        OutcomeRow{"Subtraction100Large", Form::Subtraction, 100, true, 0, 0, 0, 0, 0, 0}),
    [](const testing::TestParamInfo<OutcomeRow>& info) { return std::string(info.param.name); });

// The result in exact rational arithmetic, or nothing when it is not a whole
// number within the limit. Same exclusions as the rules, but no doubles.
std::optional<std::int32_t> ExactResult(Form form, std::int32_t number, std::int32_t percent,
                                        std::int32_t limit) {
    if (number == 100 || percent == 100) return std::nullopt;
    if (form == Form::Calculation && percent == 50) return std::nullopt;
    if ((percent * number) % 100 != 0) return std::nullopt;
    std::int32_t part = percent * number / 100;
    std::int32_t x = form == Form::Calculation ? part
                     : form == Form::Addition  ? number + part
                                               : number - part;
    if (x < 0 || x > limit) return std::nullopt;
    return x;
}

struct LostRow {
    const char* name;
    Form form;
    std::int32_t limit;
    bool large;
    int lost;
};

class LostToDoubleArithmetic : public testing::TestWithParam<LostRow> {};

TEST_P(LostToDoubleArithmetic, OnlyTheseExactResultsAreRejected) {
    const LostRow& row = GetParam();
    int lost = 0;
    ForEachAttempt(row.limit, row.large, [&](std::int32_t number, std::int32_t percent) {
        auto exact = ExactResult(row.form, number, percent, row.limit);
        auto accepted = Rule(row.form, number, percent, row.limit);
        if (accepted) {
            // The double rule may lose exercises but never invents one.
            EXPECT_EQ(accepted, exact) << number << " " << percent;
        } else if (exact) {
            ++lost;
        }
    });
    EXPECT_EQ(lost, row.lost);
}

INSTANTIATE_TEST_SUITE_P(
    AllBranches, LostToDoubleArithmetic,
    testing::Values(LostRow{"Calculation1000Small", Form::Calculation, 1000, false, 182},
                    LostRow{"Calculation100Small", Form::Calculation, 100, false, 10},
                    LostRow{"Subtraction1000Small", Form::Subtraction, 1000, false, 107},
                    LostRow{"Subtraction100Small", Form::Subtraction, 100, false, 6},
                    LostRow{"Addition1000Small", Form::Addition, 1000, false, 0},
                    LostRow{"Addition100Small", Form::Addition, 100, false, 0},
                    LostRow{"Calculation1000Large", Form::Calculation, 1000, true, 0},
                    LostRow{"Calculation100Large", Form::Calculation, 100, true, 0},
                    LostRow{"Addition1000Large", Form::Addition, 1000, true, 0},
                    LostRow{"Addition100Large", Form::Addition, 100, true, 0}),
    [](const testing::TestParamInfo<LostRow>& info) { return std::string(info.param.name); });

// The percentages 1 to 99 that are even or multiples of 5, minus `without`.
std::set<std::int32_t> EvenOrFifths(std::set<std::int32_t> without) {
    std::set<std::int32_t> percents;
    for (std::int32_t p = 1; p <= 99; ++p) {
        if ((p % 2 == 0 || p % 5 == 0) && !without.contains(p)) percents.insert(p);
    }
    return percents;
}

TEST(PercentagesAtNumbersLimit100, AreExactlyTheDescribedSets) {
    EXPECT_EQ(SweepRule(Form::Calculation, 100, false).percents,
              EvenOrFifths({50, 14, 28, 56, 58}));
    EXPECT_EQ(SweepRule(Form::Addition, 100, false).percents, EvenOrFifths({}));
    EXPECT_EQ(SweepRule(Form::Subtraction, 100, false).percents, EvenOrFifths({56, 58}));
    EXPECT_EQ(EvenOrFifths({}).size(), 59u);
}

TEST(PercentageDraw, MapsRawDrawsOntoBothBranches) {
    EXPECT_EQ(LargePercentCount(400), 12);
    EXPECT_EQ(PercentFromIndex(false, 0), 1);
    EXPECT_EQ(PercentFromIndex(false, 99), 100);
    EXPECT_EQ(PercentFromIndex(true, 0), 125);
    EXPECT_EQ(PercentFromIndex(true, 11), 400);
    EXPECT_TRUE(UsesLargePercentages(0, 400));
    for (std::int32_t r = 1; r < 5; ++r) EXPECT_FALSE(UsesLargePercentages(r, 400));
    for (std::int32_t r = 0; r < 5; ++r) EXPECT_FALSE(UsesLargePercentages(r, 100));
}

struct RuleCase {
    Form form;
    std::int32_t number, percent, limit;
    std::optional<std::int32_t> result;
};

TEST(AcceptanceRules, NamedCases) {
    const RuleCase cases[] = {
        {Form::Calculation, 60, 5, 1000, 3},
        {Form::Addition, 60, 5, 1000, 63},
        {Form::Subtraction, 60, 5, 1000, 57},
        {Form::Addition, 60, 50, 1000, 90},
        {Form::Subtraction, 60, 50, 1000, 30},
        {Form::Calculation, 60, 50, 1000, std::nullopt},
        {Form::Calculation, 100, 5, 1000, std::nullopt},
        {Form::Addition, 100, 5, 1000, std::nullopt},
        {Form::Calculation, 7, 100, 1000, std::nullopt},
        {Form::Subtraction, 7, 100, 1000, std::nullopt},
        {Form::Calculation, 800, 125, 1000, 1000},
        {Form::Addition, 800, 25, 1000, 1000},
        {Form::Calculation, 80, 125, 100, 100},
        {Form::Addition, 80, 25, 100, 100},
        {Form::Calculation, 804, 125, 1000, std::nullopt},
        {Form::Addition, 81, 25, 100, std::nullopt},
        {Form::Calculation, 200, 7, 1000, std::nullopt},
        {Form::Calculation, 50, 14, 1000, std::nullopt},
        {Form::Calculation, 25, 28, 1000, std::nullopt},
        {Form::Subtraction, 25, 56, 1000, std::nullopt},
        {Form::Addition, 200, 7, 1000, 214},
        {Form::Subtraction, 200, 7, 1000, 186},
        {Form::Subtraction, 10, 150, 1000, std::nullopt},
        {Form::Calculation, 4, 25, 100, 1},
        {Form::Calculation, 4, 75, 100, 3},
        {Form::Calculation, 1, 200, 100, 2},
        {Form::Addition, 2, 50, 100, 3},
        {Form::Subtraction, 2, 50, 100, 1},
        {Form::Calculation, 3, 25, 100, std::nullopt},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(Rule(c.form, c.number, c.percent, c.limit), c.result)
            << static_cast<int>(c.form) << " N=" << c.number << " P=" << c.percent
            << " L=" << c.limit;
    }
}

TEST(PercentOf, DividesBeforeMultiplying) {
    EXPECT_EQ(PercentOf(7, 200), 14.000000000000002);
    EXPECT_EQ(PercentOf(5, 60), 3.0);
    // 56 / 100.0 * 25 is 14.000000000000002, so 25 minus it misses 11.
    EXPECT_EQ(25.0 - PercentOf(56, 25), 10.999999999999998);
}

}  // namespace
}  // namespace quindle
