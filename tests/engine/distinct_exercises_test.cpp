// Exercise sets without repeats: how many a test can make, and the draws that
// make them, which must be the trainer's own draws with the repeats left out.
#include "engine/distinct_exercises.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/generators.h"
#include "engine/random_source.h"
#include "exercise_catalogue.h"
#include "outcome_counts.h"

namespace quindle {
namespace {

namespace counts = test_support::outcome_counts;
using test_support::GeneratedCatalogue;
using test_support::Limits;

struct CountRow {
    const char* name;
    TestKind kind;
    Limits limits;
    std::int32_t distinct;
};

constexpr CountRow kCounts[] = {
    {"calculation_1000_400",
     TestKind::Calculation,
     {1000, 400},
     counts::kCalculationSmall1000 + counts::kCalculationLarge1000},
    {"calculation_1000_100", TestKind::Calculation, {1000, 100}, counts::kCalculationSmall1000},
    {"calculation_100_400",
     TestKind::Calculation,
     {100, 400},
     counts::kCalculationSmall100 + counts::kCalculationLarge100},
    {"calculation_100_100", TestKind::Calculation, {100, 100}, counts::kCalculationSmall100},
    {"operation_1000_400",
     TestKind::Operation,
     {1000, 400},
     counts::kOperationSmall1000 + counts::kAdditionLarge1000},
    {"operation_1000_100", TestKind::Operation, {1000, 100}, counts::kOperationSmall1000},
    {"operation_100_400",
     TestKind::Operation,
     {100, 400},
     counts::kOperationSmall100 + counts::kAdditionLarge100},
    {"operation_100_100", TestKind::Operation, {100, 100}, counts::kOperationSmall100},
    {"conversion_1000_400", TestKind::Conversion, {1000, 400}, 2 * counts::kConversionPercentages},
    {"conversion_100_100", TestKind::Conversion, {100, 100}, 2 * counts::kConversionPercentages},
};

class DistinctSet : public ::testing::TestWithParam<CountRow> {};

TEST_P(DistinctSet, CountsEveryExerciseTheTestCanMake) {
    const CountRow& row = GetParam();
    EXPECT_EQ(DistinctExerciseCount(row.kind, row.limits.maxNumber, row.limits.maxPercent),
              row.distinct);
}

TEST_P(DistinctSet, IsThePlainDrawsWithTheRepeatsLeftOut) {
    const CountRow& row = GetParam();
    for (std::uint32_t seed : {0u, 7u, 4294967295u}) {
        SeedRandom(seed);
        const std::vector<Exercise> distinct =
            DrawDistinct(row.kind, row.limits.maxNumber, row.limits.maxPercent, 60);
        SeedRandom(seed);
        std::vector<Exercise> plain;
        std::set<std::string> seen;
        while (plain.size() < 60) {
            Exercise exercise =
                GenerateExercise(row.kind, row.limits.maxNumber, row.limits.maxPercent);
            if (seen.insert(exercise.question).second) plain.push_back(exercise);
        }
        EXPECT_EQ(distinct, plain) << "seed " << seed;
    }
}

TEST_P(DistinctSet, AtItsLargestHoldsEveryExerciseOnceAndNoMore) {
    const CountRow& row = GetParam();
    SeedRandom(42);
    const std::vector<Exercise> all =
        DrawDistinct(row.kind, row.limits.maxNumber, row.limits.maxPercent, row.distinct + 5);
    ASSERT_EQ(static_cast<std::int32_t>(all.size()), row.distinct);
    std::set<std::string> questions;
    for (const Exercise& exercise : all) questions.insert(exercise.question);
    EXPECT_EQ(static_cast<std::int32_t>(questions.size()), row.distinct);
    std::set<std::string> catalogued;
    for (const auto& [question, answer] : GeneratedCatalogue(row.kind, row.limits).answers) {
        catalogued.insert(question);
    }
    EXPECT_EQ(questions, catalogued);
}

INSTANTIATE_TEST_SUITE_P(Limits, DistinctSet, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
