// Exercises produced by the real generators under every combination of limits:
// their texts, their ranges, and which exercises occur at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/generators.h"
#include "engine/random_source.h"
#include "engine/rules.h"
#include "exercise_catalogue.h"
#include "outcome_counts.h"
#include "question_parser.h"

namespace quindle {

// A failing comparison of parts names them instead of dumping their bytes.
void PrintTo(const ExerciseParts& parts, std::ostream* out) {
    switch (parts.form) {
        case ExerciseForm::Calculation:
            *out << "Calculation";
            break;
        case ExerciseForm::Addition:
            *out << "Addition";
            break;
        case ExerciseForm::Subtraction:
            *out << "Subtraction";
            break;
        case ExerciseForm::PercentToFraction:
            *out << "PercentToFraction";
            break;
        case ExerciseForm::FractionToPercent:
            *out << "FractionToPercent";
            break;
    }
    *out << " percent " << parts.percent << " number " << parts.number << " fraction "
         << parts.fraction.numerator << "/" << parts.fraction.denominator;
}

namespace {

namespace counts = test_support::outcome_counts;
using test_support::Generate;
using test_support::GeneratedCatalogue;
using test_support::Limits;
using test_support::ParseFractionText;
using test_support::ParseNumberText;
using test_support::ParseQuestion;
using test_support::QuestionForm;

struct LimitsRow {
    const char* name;
    Limits limits;
    std::size_t calculations;  // distinct exercises: acceptable outcomes of both branches
    std::size_t operations;
};

class UnderLimits : public testing::TestWithParam<LimitsRow> {};

bool PercentAllowed(std::int32_t percent, Limits limits) {
    if (percent >= 1 && percent <= 99) return true;
    return limits.maxPercent == 400 && percent >= 125 && percent <= 400 && percent % 25 == 0;
}

void ExpectBaseAndPercent(const test_support::ParsedQuestion& parsed, Limits limits,
                          const std::string& question) {
    EXPECT_GE(parsed.number, 1) << question;
    EXPECT_LE(parsed.number, limits.maxNumber) << question;
    EXPECT_NE(parsed.number, 100) << question;
    EXPECT_TRUE(PercentAllowed(parsed.percent, limits)) << question;
}

TEST_P(UnderLimits, CalculationsKeepTheirInvariants) {
    Limits limits = GetParam().limits;
    const auto& catalogue = GeneratedCatalogue(TestKind::Calculation, limits);
    EXPECT_EQ(catalogue.conflicts, 0);
    for (const auto& [question, answer] : catalogue.answers) {
        auto parsed = ParseQuestion(question);
        ASSERT_TRUE(parsed && parsed->form == QuestionForm::Calculation) << question;
        ExpectBaseAndPercent(*parsed, limits, question);
        EXPECT_NE(parsed->percent, 50) << question;
        auto value = ParseNumberText(answer);
        ASSERT_TRUE(value) << question << " -> '" << answer << "'";
        EXPECT_LE(*value, limits.maxNumber) << question;
        EXPECT_EQ(value, AcceptCalculation(parsed->number, parsed->percent, limits.maxNumber));
    }
}

TEST_P(UnderLimits, OperationsKeepTheirInvariants) {
    Limits limits = GetParam().limits;
    const auto& catalogue = GeneratedCatalogue(TestKind::Operation, limits);
    EXPECT_EQ(catalogue.conflicts, 0);
    for (const auto& [question, answer] : catalogue.answers) {
        auto parsed = ParseQuestion(question);
        ASSERT_TRUE(parsed) << question;
        bool add = parsed->form == QuestionForm::Addition;
        ASSERT_TRUE(add || parsed->form == QuestionForm::Subtraction) << question;
        ExpectBaseAndPercent(*parsed, limits, question);
        if (!add) {
            EXPECT_LE(parsed->percent, 99) << question;
        }
        auto value = ParseNumberText(answer);
        ASSERT_TRUE(value) << question << " -> '" << answer << "'";
        EXPECT_LE(*value, limits.maxNumber) << question;
        Operation operation = add ? Operation::Add : Operation::Subtract;
        EXPECT_EQ(value,
                  AcceptOperation(parsed->number, parsed->percent, operation, limits.maxNumber));
    }
}

// Every acceptable outcome of every branch turns up, and nothing else does.
// One kind per test, so that each test process builds one catalogue.
TEST_P(UnderLimits, EveryAcceptableCalculationOccurs) {
    const LimitsRow& row = GetParam();
    EXPECT_EQ(GeneratedCatalogue(TestKind::Calculation, row.limits).answers.size(),
              row.calculations);
}

TEST_P(UnderLimits, EveryAcceptableOperationOccurs) {
    const LimitsRow& row = GetParam();
    EXPECT_EQ(GeneratedCatalogue(TestKind::Operation, row.limits).answers.size(), row.operations);
}

constexpr Limits kAllLimits[] = {{1000, 400}, {1000, 100}, {100, 400}, {100, 100}};

INSTANTIATE_TEST_SUITE_P(
    AllSettings, UnderLimits,
    testing::Values(LimitsRow{"Numbers1000Percent400", kAllLimits[0],
                              counts::kCalculationSmall1000 + counts::kCalculationLarge1000,
                              counts::kOperationSmall1000 + counts::kAdditionLarge1000},
                    LimitsRow{"Numbers1000Percent100", kAllLimits[1], counts::kCalculationSmall1000,
                              counts::kOperationSmall1000},
                    LimitsRow{"Numbers100Percent400", kAllLimits[2],
                              counts::kCalculationSmall100 + counts::kCalculationLarge100,
                              counts::kOperationSmall100 + counts::kAdditionLarge100},
                    LimitsRow{"Numbers100Percent100", kAllLimits[3], counts::kCalculationSmall100,
                              counts::kOperationSmall100}),
    [](const testing::TestParamInfo<LimitsRow>& info) { return std::string(info.param.name); });

// The same seed gives the same conversions, and leaves the source in the same
// state, whatever limits the caller passes; every one is a catalogued exercise.
TEST(Conversions, DoNotDependOnTheLimits) {
    constexpr std::uint32_t kSeed = 4242;
    const auto draw = [](Limits limits) {
        SeedRandom(kSeed);
        std::vector<Exercise> drawn;
        for (int i = 0; i < 1000; ++i) drawn.push_back(Generate(TestKind::Conversion, limits));
        return std::pair{drawn, RandomInt(1'000'000)};
    };
    const auto reference = draw(kAllLimits[0]);
    const auto& conversions = GeneratedCatalogue(TestKind::Conversion, kAllLimits[0]).answers;
    for (const Exercise& exercise : reference.first) {
        auto found = conversions.find(exercise.question);
        ASSERT_NE(found, conversions.end()) << exercise.question;
        EXPECT_EQ(found->second, exercise.answer);
    }
    for (Limits limits : kAllLimits) {
        auto other = draw(limits);
        EXPECT_EQ(other.first, reference.first) << limits.maxNumber << "/" << limits.maxPercent;
        EXPECT_EQ(other.second, reference.second) << limits.maxNumber << "/" << limits.maxPercent;
    }
}

// The conversion generator hands out references to exercises prepared once;
// a later call must never change what an earlier one handed out.
TEST(ConversionExercises, StayAsHandedOut) {
    SeedRandom(99);
    std::vector<std::pair<const Exercise*, Exercise>> handedOut;
    for (int i = 0; i < 300; ++i) {
        const Exercise& exercise = ConversionQuestion();
        handedOut.emplace_back(&exercise, exercise);
    }
    for (const auto& [reference, copy] : handedOut) EXPECT_EQ(*reference, copy);
}

TEST(ConversionExercises, KeepTheirInvariants) {
    const auto& catalogue = GeneratedCatalogue(TestKind::Conversion, {1000, 400});
    EXPECT_EQ(catalogue.conflicts, 0);
    // Every percentage in both directions.
    EXPECT_EQ(catalogue.answers.size(), 2u * counts::kConversionPercentages);
    for (const auto& [question, answer] : catalogue.answers) {
        auto parsed = ParseQuestion(question);
        ASSERT_TRUE(parsed) << question;
        if (parsed->form == QuestionForm::PercentToFraction) {
            auto fraction = AcceptConversion(parsed->percent);
            ASSERT_TRUE(fraction) << question;
            EXPECT_EQ(ParseFractionText(answer), fraction) << question;
        } else {
            ASSERT_EQ(parsed->form, QuestionForm::FractionToPercent) << question;
            ASSERT_TRUE(answer.ends_with('%')) << answer;
            auto percent = ParseNumberText(std::string_view(answer).substr(0, answer.size() - 1));
            ASSERT_TRUE(percent) << answer;
            EXPECT_EQ(AcceptConversion(*percent), parsed->fraction) << question;
        }
    }
}

// A test kind with the limits its generator is called with: one catalogue.
struct Setting {
    TestKind kind;
    Limits limits;
    friend bool operator<(const Setting& a, const Setting& b) {
        return std::tuple(a.kind, a.limits.maxNumber, a.limits.maxPercent) <
               std::tuple(b.kind, b.limits.maxNumber, b.limits.maxPercent);
    }
};

std::string NameOf(const testing::TestParamInfo<Setting>& info) {
    const char* kinds[] = {"Calculation", "Operation", "Conversion"};
    const Setting& setting = info.param;
    return std::string(kinds[static_cast<int>(setting.kind) - 1]) + "Numbers" +
           std::to_string(setting.limits.maxNumber) + "Percent" +
           std::to_string(setting.limits.maxPercent);
}

std::vector<Setting> EverySetting() {
    std::vector<Setting> settings;
    for (TestKind kind : {TestKind::Calculation, TestKind::Operation, TestKind::Conversion}) {
        for (Limits limits : kAllLimits) settings.push_back({kind, limits});
    }
    return settings;
}

class AllExercises : public testing::TestWithParam<Setting> {};

// Shape of every answer of every kind: the only written form a user can match.
TEST_P(AllExercises, AnswersHaveThePlainWrittenForm) {
    const Setting& setting = GetParam();
    for (const auto& [question, answer] :
         GeneratedCatalogue(setting.kind, setting.limits).answers) {
        ASSERT_FALSE(answer.empty()) << question;
        EXPECT_EQ(answer.find_first_of(" ."), std::string::npos) << answer;
        EXPECT_NE(answer.front(), '0') << answer;
        bool intoPercentage = question.ends_with(" into a percentage");
        EXPECT_EQ(answer.find('%') != std::string::npos, intoPercentage) << question;
        EXPECT_EQ(answer.ends_with('%'), intoPercentage) << question;
    }
}

// The parts an exercise must carry, read from its texts alone: the question
// gives the form and the figures it shows; the answer of a conversion gives the
// figure the question leaves out.
std::optional<ExerciseParts> PartsReadFrom(const std::string& question, const std::string& answer) {
    auto parsed = ParseQuestion(question);
    if (!parsed) return std::nullopt;
    ExerciseParts parts{parsed->form, parsed->percent, parsed->number, Fraction{0, 1}};
    switch (parsed->form) {
        case ExerciseForm::Calculation:
        case ExerciseForm::Addition:
        case ExerciseForm::Subtraction:
            break;
        case ExerciseForm::PercentToFraction: {
            auto fraction = ParseFractionText(answer);
            if (!fraction) return std::nullopt;
            parts.fraction = *fraction;
            break;
        }
        case ExerciseForm::FractionToPercent: {
            if (!answer.ends_with('%')) return std::nullopt;
            auto percent = ParseNumberText(std::string_view(answer).substr(0, answer.size() - 1));
            if (!percent) return std::nullopt;
            parts.percent = *percent;
            parts.fraction = parsed->fraction;
            break;
        }
    }
    return parts;
}

bool IsConversion(ExerciseForm form) {
    return form == ExerciseForm::PercentToFraction || form == ExerciseForm::FractionToPercent;
}

// A window that words the question from its parts in another language must
// ask exactly what the English text asks, and a conversion's fraction must be
// the one its answer is accepted in: the percentage over 100 in lowest terms.
TEST_P(AllExercises, PartsSayWhatTheQuestionSays) {
    const Setting& setting = GetParam();
    const auto& catalogue = GeneratedCatalogue(setting.kind, setting.limits);
    // Only the first parts of each question are kept; no conflict means every
    // later call handed out the same ones.
    EXPECT_EQ(catalogue.conflicts, 0);
    for (const auto& [question, answer] : catalogue.answers) {
        auto expected = PartsReadFrom(question, answer);
        ASSERT_TRUE(expected) << question << " -> '" << answer << "'";
        const ExerciseParts& parts = catalogue.parts.at(question);
        EXPECT_EQ(parts, *expected) << question;
        if (!IsConversion(parts.form)) continue;
        const Fraction& fraction = parts.fraction;
        EXPECT_EQ(std::int64_t{fraction.numerator} * 100,
                  std::int64_t{parts.percent} * fraction.denominator)
            << question;
        EXPECT_EQ(std::gcd(fraction.numerator, fraction.denominator), 1) << question;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndSetting, AllExercises, testing::ValuesIn(EverySetting()),
                         NameOf);

struct ExampleRow {
    TestKind kind;
    Limits limits;
    const char* question;
    const char* answer;  // nullptr: the question never occurs
};

constexpr ExampleRow kExamples[] = {
    {TestKind::Calculation, {1000, 400}, "Calculate 5% of 60", "3"},
    {TestKind::Operation, {1000, 400}, "Add 5% to 60", "63"},
    {TestKind::Operation, {1000, 400}, "Subtract 5% from 60", "57"},
    {TestKind::Conversion, {1000, 400}, "Convert 5% into a fraction", "1/20"},
    {TestKind::Conversion, {1000, 400}, "Convert 1/20 into a percentage", "5%"},
    {TestKind::Conversion, {1000, 400}, "Convert 50% into a fraction", "1/2"},
    {TestKind::Conversion, {1000, 400}, "Convert 3/4 into a percentage", "75%"},
    {TestKind::Operation, {1000, 400}, "Add 50% to 60", "90"},
    {TestKind::Operation, {1000, 400}, "Subtract 50% from 60", "30"},
    {TestKind::Calculation, {1000, 400}, "Calculate 125% of 800", "1000"},
    {TestKind::Operation, {1000, 400}, "Add 25% to 800", "1000"},
    {TestKind::Calculation, {100, 400}, "Calculate 125% of 80", "100"},
    {TestKind::Operation, {100, 400}, "Add 25% to 80", "100"},
    {TestKind::Calculation, {100, 100}, "Calculate 25% of 4", "1"},
    {TestKind::Calculation, {100, 100}, "Calculate 75% of 4", "3"},
    {TestKind::Calculation, {100, 400}, "Calculate 200% of 1", "2"},
    {TestKind::Operation, {100, 100}, "Add 50% to 2", "3"},
    {TestKind::Operation, {100, 100}, "Subtract 50% from 2", "1"},
    {TestKind::Operation, {1000, 400}, "Add 7% to 200", "214"},
    {TestKind::Operation, {1000, 400}, "Subtract 7% from 200", "186"},
    {TestKind::Calculation, {1000, 400}, "Calculate 7% of 200", nullptr},
    {TestKind::Calculation, {1000, 400}, "Calculate 14% of 50", nullptr},
    {TestKind::Calculation, {1000, 400}, "Calculate 28% of 25", nullptr},
    {TestKind::Operation, {1000, 400}, "Subtract 56% from 25", nullptr},
    {TestKind::Operation, {1000, 400}, "Subtract 150% from 10", nullptr},
    {TestKind::Calculation, {1000, 400}, "Calculate 50% of 60", nullptr},
    {TestKind::Calculation, {1000, 400}, "Calculate 5% of 100", nullptr},
    {TestKind::Operation, {1000, 400}, "Add 100% to 60", nullptr},
    {TestKind::Calculation, {1000, 100}, "Calculate 125% of 800", nullptr},
    {TestKind::Calculation, {100, 400}, "Calculate 125% of 800", nullptr},
    {TestKind::Conversion, {1000, 400}, "Convert 1% into a fraction", nullptr},
    {TestKind::Conversion, {1000, 400}, "Convert 99% into a fraction", nullptr},
    {TestKind::Conversion, {1000, 400}, "Convert 2/40 into a percentage", nullptr},
};

// The settings the examples name, each once; taken from the table, so no row
// can be left out of a test.
std::vector<Setting> SettingsOfTheExamples() {
    std::set<Setting> settings;
    for (const ExampleRow& row : kExamples) settings.insert({row.kind, row.limits});
    return {settings.begin(), settings.end()};
}

class GeneratedExamples : public testing::TestWithParam<Setting> {};

TEST_P(GeneratedExamples, OccurWithTheirAnswersOrNever) {
    const Setting& setting = GetParam();
    const auto& answers = GeneratedCatalogue(setting.kind, setting.limits).answers;
    for (const ExampleRow& row : kExamples) {
        if (row.kind != setting.kind || row.limits.maxNumber != setting.limits.maxNumber ||
            row.limits.maxPercent != setting.limits.maxPercent) {
            continue;
        }
        auto found = answers.find(row.question);
        if (row.answer == nullptr) {
            EXPECT_EQ(found, answers.end()) << row.question;
        } else if (found == answers.end()) {
            ADD_FAILURE() << "never generated: " << row.question;
        } else {
            EXPECT_EQ(found->second, row.answer) << row.question;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ByKindAndSetting, GeneratedExamples,
                         testing::ValuesIn(SettingsOfTheExamples()), NameOf);

}  // namespace
}  // namespace quindle
