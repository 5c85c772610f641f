// Seeded statistical checks of the generators. Being seeded they are
// deterministic; the thresholds are set so that a correct generator would
// fail them with a probability of about one in a million for a random seed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/random_source.h"
#include "exercise_catalogue.h"
#include "outcome_counts.h"
#include "question_parser.h"

namespace quindle {
namespace {

namespace counts = test_support::outcome_counts;
using test_support::Generate;
using test_support::Limits;
using test_support::ParseQuestion;
using test_support::QuestionForm;

// Two-sided normal bound for a false alarm rate of 1e-6.
constexpr double kZBound = 4.89;

// Sorts by the percentage parsed back from the question text; 100 itself counts as small. The
// parse result is dereferenced directly, so the question must be one that ParseQuestion can read.
bool InLargeBranch(const Exercise& exercise) {
    return ParseQuestion(exercise.question)->percent > 100;
}
// Defined as the complement, so that an exercise falls into exactly one of the two branches.
bool InSmallBranch(const Exercise& exercise) {
    return !InLargeBranch(exercise);
}
bool IsAddition(const Exercise& exercise) {
    return ParseQuestion(exercise.question)->form == QuestionForm::Addition;
}
// Stands in for a branch test in rows that accept whatever the generator returns.
bool Any(const Exercise&) {
    return true;
}

struct UniformRow {
    const char* name;
    TestKind kind;
    Limits limits;
    bool (*inBranch)(const Exercise&);
    // This is the number of equally likely questions the chi-square test assumes, so it must match
    // the branch and the limits of the row. It must be at least 2, or no degree of freedom is
    // left.
    int cells;  // acceptable outcomes of the branch (both directions for conversions)
    // Counts accepted exercises, not generated ones; a row that filters calls the generator more
    // often than this.
    int samples;
};

class UniformOverOutcomes : public testing::TestWithParam<UniformRow> {};

// Wilson-Hilferty: the cube root of chi-square / df is close to normal.
double WilsonHilfertyZ(double chiSquare, int degrees) {
    double k = degrees;
    double spread = 2.0 / (9.0 * k);
    // For k degrees of freedom the cube root has a mean near 1 - 2/(9k) and a variance near
    // 2/(9k), so this standardises it. With k = 100, a chi-square of 100 gives about 0.05, while
    // 200 gives about 5.56 and would exceed kZBound.
    return (std::cbrt(chiSquare / k) - (1.0 - spread)) / std::sqrt(spread);
}

TEST_P(UniformOverOutcomes, ChiSquareWithinBound) {
    const UniformRow& row = GetParam();
    // Adding the cell count gives rows with different counts different seeds, and reseeding here
    // keeps a row's result the same when it is run alone.
    SeedRandom(12345u + static_cast<std::uint32_t>(row.cells));
    // Keyed by the question text, so the two directions of a conversion land in separate cells.
    std::map<std::string, int> counts;
    int samples = 0;
    while (samples < row.samples) {
        Exercise exercise = Generate(row.kind, row.limits);
        // Rejected exercises leave samples unchanged, so the test measures uniformity within the
        // branch, whatever its share. The limits of a row must be able to produce its branch, or
        // this loop would not end.
        if (!row.inBranch(exercise)) continue;
        ++counts[exercise.question];
        ++samples;
    }
    // More distinct questions than cells means that the generator and the expected count disagree.
    // Stopping here also keeps the number of unseen cells below from going negative.
    ASSERT_LE(static_cast<int>(counts.size()), row.cells);
    double expected = static_cast<double>(samples) / row.cells;
    // Questions that were not drawn have no entry in the map, yet each adds (0 - expected)^2 /
    // expected, which is just expected. With 3 unseen cells and 40 expected per cell, the sum
    // starts at 120.
    double chiSquare = (row.cells - static_cast<double>(counts.size())) * expected;
    for (const auto& [question, observed] : counts) {
        chiSquare += (observed - expected) * (observed - expected) / expected;
    }
    // One degree of freedom is lost because the counts must add up to samples.
    double z = WilsonHilfertyZ(chiSquare, row.cells - 1);
    // The absolute value also rejects counts that are too even, such as those of a generator that
    // steps through its outcomes in turn.
    EXPECT_LT(std::abs(z), kZBound)
        << "chi-square " << chiSquare << " over " << row.cells - 1 << " degrees of freedom";
}

// Samples are a multiple of the cell count, which fixes the expected count per question: 40 for
// calculations and operations with a first limit of 1000, and 100 elsewhere. The conversion row
// reaches 100 as well, since its 200 per percentage is spread over two directions.
INSTANTIATE_TEST_SUITE_P(Branches, UniformOverOutcomes,
                         testing::Values(UniformRow{"Calculation100Small",
                                                    TestKind::Calculation,
                                                    {100, 100},
                                                    Any,
                                                    counts::kCalculationSmall100,
                                                    100 * counts::kCalculationSmall100},
                                         UniformRow{"Calculation1000Large",
                                                    TestKind::Calculation,
                                                    {1000, 400},
                                                    InLargeBranch,
                                                    counts::kCalculationLarge1000,
                                                    40 * counts::kCalculationLarge1000},
                                         UniformRow{"Calculation1000Small",
                                                    TestKind::Calculation,
                                                    {1000, 400},
                                                    InSmallBranch,
                                                    counts::kCalculationSmall1000,
                                                    40 * counts::kCalculationSmall1000},
                                         UniformRow{"Operation100Small",
                                                    TestKind::Operation,
                                                    {100, 100},
                                                    Any,
                                                    counts::kOperationSmall100,
                                                    100 * counts::kOperationSmall100},
                                         UniformRow{"Operation100Large",
                                                    TestKind::Operation,
                                                    {100, 400},
                                                    InLargeBranch,
                                                    counts::kAdditionLarge100,
                                                    100 * counts::kAdditionLarge100},
                                         UniformRow{"Operation1000Small",
                                                    TestKind::Operation,
                                                    {1000, 100},
                                                    Any,
                                                    counts::kOperationSmall1000,
                                                    40 * counts::kOperationSmall1000},
                                         UniformRow{"Conversion",
                                                    TestKind::Conversion,
                                                    {1000, 400},
                                                    Any,
                                                    2 * counts::kConversionPercentages,
                                                    200 * counts::kConversionPercentages}),
                         [](const testing::TestParamInfo<UniformRow>& info) {
                             return std::string(info.param.name);
                         });

struct ShareRow {
    const char* name;
    TestKind kind;
    Limits limits;
    bool (*counted)(const Exercise&);
    // Must lie strictly between 0 and 1; at either end sigma is 0 and the strict comparison fails
    // even for a perfect match.
    double share;
};

class ShareOfExercises : public testing::TestWithParam<ShareRow> {};

TEST_P(ShareOfExercises, WithinBinomialBound) {
    const ShareRow& row = GetParam();
    constexpr int kTrials = 100'000;
    SeedRandom(777u);
    int hits = 0;
    for (int i = 0; i < kTrials; ++i) hits += row.counted(Generate(row.kind, row.limits)) ? 1 : 0;
    double mean = kTrials * row.share;
    // Standard deviation of a binomial count. For a share of 0.2 the mean is 20000 and sigma about
    // 126.5, so hits may differ from the mean by at most 618.
    double sigma = std::sqrt(kTrials * row.share * (1.0 - row.share));
    EXPECT_LT(std::abs(hits - mean), kZBound * sigma) << hits << " of " << kTrials;
}

// The large branch is expected at 0.2 whatever the limits, so its share does not depend on how
// many questions it holds. Additions instead get their proportion of the possible outcomes, and
// double{} makes that quotient a floating-point division.
INSTANTIATE_TEST_SUITE_P(
    Shares, ShareOfExercises,
    testing::Values(
        ShareRow{"LargeCalculations1000", TestKind::Calculation, {1000, 400}, InLargeBranch, 0.2},
        ShareRow{"LargeCalculations100", TestKind::Calculation, {100, 400}, InLargeBranch, 0.2},
        ShareRow{"LargeOperations1000", TestKind::Operation, {1000, 400}, InLargeBranch, 0.2},
        ShareRow{"LargeOperations100", TestKind::Operation, {100, 400}, InLargeBranch, 0.2},
        ShareRow{"Additions1000",
                 TestKind::Operation,
                 {1000, 100},
                 IsAddition,
                 double{counts::kAdditionSmall1000} / counts::kOperationSmall1000},
        ShareRow{"Additions100",
                 TestKind::Operation,
                 {100, 100},
                 IsAddition,
                 double{counts::kAdditionSmall100} / counts::kOperationSmall100}),
    [](const testing::TestParamInfo<ShareRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
