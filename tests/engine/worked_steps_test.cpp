// The worked steps of an answer key: the examples a teacher would write on
// the board, and, for every exercise the generators make, steps whose
// arithmetic holds exactly and ends in the generator's own answer.
#include "engine/worked_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/rules.h"
#include "exercise_catalogue.h"

namespace quindle {
namespace {

using test_support::GeneratedCatalogue;
using test_support::Limits;

// The parts are the input to WorkSteps; the remaining fields after the name are what it must
// return.
struct StepsRow {
    const char* name;
    ExerciseParts parts;
    PercentRoute route;
    std::int32_t divisor;
    // The percentage of the number before it is added or subtracted. Taking 5% from 60 has part 3
    // and result 57; in a plain calculation the two are equal.
    std::int32_t part;
    std::int32_t result;
};

// Percentages 10, 25 and 50 divide the number directly by 10, 4 or 2, as in 376 / 4 = 94. Others
// multiply first and divide by 100, as in 300 * 7 / 100 = 21, and 125% of 800 takes the same
// route. The fraction {0, 1} merely fills a field that these forms do not use.
constexpr StepsRow kExamples[] = {
    {"quarter_of_376",
     {ExerciseForm::Calculation, 25, 376, {0, 1}},
     PercentRoute::Quarter,
     4,
     94,
     94},
    {"tenth_of_370", {ExerciseForm::Calculation, 10, 370, {0, 1}}, PercentRoute::Tenth, 10, 37, 37},
    {"seven_percent_of_300",
     {ExerciseForm::Calculation, 7, 300, {0, 1}},
     PercentRoute::Scaled,
     100,
     21,
     21},
    {"large_percentage",
     {ExerciseForm::Calculation, 125, 800, {0, 1}},
     PercentRoute::Scaled,
     100,
     1000,
     1000},
    {"add_5_to_60", {ExerciseForm::Addition, 5, 60, {0, 1}}, PercentRoute::Scaled, 100, 3, 63},
    {"subtract_5_from_60",
     {ExerciseForm::Subtraction, 5, 60, {0, 1}},
     PercentRoute::Scaled,
     100,
     3,
     57},
    {"add_half", {ExerciseForm::Addition, 50, 60, {0, 1}}, PercentRoute::Half, 2, 30, 90},
    {"subtract_half", {ExerciseForm::Subtraction, 50, 2, {0, 1}}, PercentRoute::Half, 2, 1, 1},
    {"subtract_quarter",
     {ExerciseForm::Subtraction, 25, 80, {0, 1}},
     PercentRoute::Quarter,
     4,
     20,
     60},
};

class WorkedExample : public ::testing::TestWithParam<StepsRow> {};

// Form, percent and number must come back unchanged, so that the steps can be written out without
// the original parts.
TEST_P(WorkedExample, TakesTheShortestRouteToTheAnswer) {
    const StepsRow& row = GetParam();
    const WorkedSteps steps = WorkSteps(row.parts);
    EXPECT_EQ(steps.form, row.parts.form);
    EXPECT_EQ(steps.percent, row.parts.percent);
    EXPECT_EQ(steps.number, row.parts.number);
    EXPECT_EQ(steps.route, row.route);
    EXPECT_EQ(steps.divisor, row.divisor);
    EXPECT_EQ(steps.part, row.part);
    EXPECT_EQ(steps.result, row.result);
}

INSTANTIATE_TEST_SUITE_P(Board, WorkedExample, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConversionRow {
    const char* name;
    ExerciseParts parts;
    Fraction reduced;
    // The number that both halves of the hundredths fraction are divided by, and so the greatest
    // common divisor of the percentage and 100.
    std::int32_t common;
};

// For 75% the steps go from 75/100 through the common divisor 25 to 3/4. The rows for 5% and 1/20
// differ only in form and expect the same steps, because the direction changes what is asked and
// not the arithmetic.
constexpr ConversionRow kConversions[] = {
    {"five_percent", {ExerciseForm::PercentToFraction, 5, 0, {1, 20}}, {1, 20}, 5},
    {"one_twentieth", {ExerciseForm::FractionToPercent, 5, 0, {1, 20}}, {1, 20}, 5},
    {"half", {ExerciseForm::PercentToFraction, 50, 0, {1, 2}}, {1, 2}, 50},
    {"three_quarters", {ExerciseForm::FractionToPercent, 75, 0, {3, 4}}, {3, 4}, 25},
    {"twenty_fifths", {ExerciseForm::PercentToFraction, 96, 0, {24, 25}}, {24, 25}, 4},
};

class WorkedConversion : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(WorkedConversion, GoesThroughHundredthsByTheCommonDivisor) {
    const ConversionRow& row = GetParam();
    const WorkedSteps steps = WorkSteps(row.parts);
    EXPECT_EQ(steps.percent, row.parts.percent);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(steps.hundredths, (Fraction{row.parts.percent, 100}));
    EXPECT_EQ(steps.reduced, row.reduced);
    EXPECT_EQ(steps.common, row.common);
    // A conversion has no number to take a percentage of, so both numeric fields are expected to
    // stay 0.
    EXPECT_EQ(steps.part, 0);
    EXPECT_EQ(steps.result, 0);
}

INSTANTIATE_TEST_SUITE_P(Board, WorkedConversion, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

struct CatalogueRow {
    const char* name;
    TestKind kind;
    Limits limits;
};

constexpr CatalogueRow kCatalogues[] = {
    {"calculation_1000_400", TestKind::Calculation, {1000, 400}},
    {"calculation_100_100", TestKind::Calculation, {100, 100}},
    {"calculation_100_400", TestKind::Calculation, {100, 400}},
    {"operation_1000_400", TestKind::Operation, {1000, 400}},
    {"operation_100_100", TestKind::Operation, {100, 100}},
    {"operation_100_400", TestKind::Operation, {100, 400}},
    {"conversion", TestKind::Conversion, {1000, 400}},
};

class EveryExercise : public ::testing::TestWithParam<CatalogueRow> {};

// The steps are checked by their own arithmetic, not by the code's: each
// equation a pupil reads must hold exactly, and the last must be the answer
// the trainer would accept.
void ExpectSoundSteps(const ExerciseParts& parts, const std::string& answer) {
    const WorkedSteps steps = WorkSteps(parts);
    // Adds the percentage and number to failures reported below, since the helper itself is not
    // given the question.
    SCOPED_TRACE(testing::Message() << parts.percent << "% / " << parts.number);
    if (parts.form == ExerciseForm::PercentToFraction ||
        parts.form == ExerciseForm::FractionToPercent) {
        EXPECT_EQ(steps.reduced, parts.fraction);
        EXPECT_EQ(steps.hundredths, (Fraction{parts.percent, 100}));
        // Multiplying back leaves no remainder unnoticed, as a division could. Together with the
        // check that the reduced fraction has no common factor, these two products force common to
        // be the greatest common divisor: for 96% it is 4, from 24 * 4 = 96 and 25 * 4 = 100.
        EXPECT_EQ(steps.reduced.numerator * steps.common, parts.percent);
        EXPECT_EQ(steps.reduced.denominator * steps.common, 100);
        EXPECT_EQ(GCD(steps.reduced.numerator, steps.reduced.denominator), 1);
        // The answer is written in the form opposite to the question, so for 5% and 1/20 it is
        // "1/20" in one direction and "5%" in the other.
        const std::string written = parts.form == ExerciseForm::PercentToFraction
                                        ? std::to_string(steps.reduced.numerator) + "/" +
                                              std::to_string(steps.reduced.denominator)
                                        : std::to_string(steps.percent) + "%";
        EXPECT_EQ(written, answer);
        // The checks below concern the route, part and result, which do not apply to conversions.
        return;
    }
    if (steps.route == PercentRoute::Scaled) {
        EXPECT_EQ(steps.divisor, 100);
        // Compared as products, so a part that was rounded or truncated fails: 7% of 300 needs
        // 2100 on both sides.
        EXPECT_EQ(parts.number * parts.percent, steps.part * 100);
    } else {
        // A tenth, a quarter or a half: the percentage is 100 over the divisor.
        EXPECT_EQ(parts.percent * steps.divisor, 100);
        EXPECT_EQ(parts.number, steps.part * steps.divisor);
    }
    // Derived from the part already checked above, so a wrong final addition or subtraction shows
    // up separately from a wrong part.
    const std::int32_t expected = parts.form == ExerciseForm::Addition ? parts.number + steps.part
                                  : parts.form == ExerciseForm::Subtraction
                                      ? parts.number - steps.part
                                      : steps.part;
    EXPECT_EQ(steps.result, expected);
    EXPECT_EQ(std::to_string(steps.result), answer);
}

TEST_P(EveryExercise, HasStepsThatHoldAndEndInItsAnswer) {
    const CatalogueRow& row = GetParam();
    const auto& catalogue = GeneratedCatalogue(row.kind, row.limits);
    // An empty catalogue would let the loop pass without checking anything.
    ASSERT_FALSE(catalogue.parts.empty());
    for (const auto& [question, parts] : catalogue.parts) {
        SCOPED_TRACE(question);
        // at() throws if a question has parts but no stored answer, so a mismatch between the two
        // maps fails the test.
        ExpectSoundSteps(parts, catalogue.answers.at(question));
    }
}

// Comparing two booleans checks both directions: 10, 25 and 50 must take a shortcut, and others
// must not, even 20 or 5, which also divide 100.
TEST_P(EveryExercise, TakesAShortcutExactlyForATenthAQuarterOrAHalf) {
    const CatalogueRow& row = GetParam();
    for (const auto& [question, parts] : GeneratedCatalogue(row.kind, row.limits).parts) {
        // Conversions choose no route, but the suite is instantiated with their catalogue too, so
        // they are passed over here.
        if (row.kind == TestKind::Conversion) continue;
        const bool shortcut = parts.percent == 10 || parts.percent == 25 || parts.percent == 50;
        EXPECT_EQ(WorkSteps(parts).route != PercentRoute::Scaled, shortcut) << question;
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, EveryExercise, ::testing::ValuesIn(kCatalogues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
