/*
 * Table-driven checks of how a typed answer is judged and how a finished series is scored. A row
 * holds the input and the expected outcome; a parameterised test passes the input to CheckAnswer
 * or EvaluateSeries and compares the fields of the returned struct. Small helpers turn a row into
 * a readable test name, and PrintTo overloads describe it in failure messages. GoogleTest requires
 * names that are unique within an instantiation and made of letters, digits and underscores, so a
 * new row must keep to both.
 */
#include "engine/scoring.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace quindle {
namespace {

constexpr TestKind kCalc = TestKind::Calculation;
constexpr TestKind kOper = TestKind::Operation;
constexpr TestKind kConv = TestKind::Conversion;

struct AnswerCase {
    const char* typed;
    const char* expected;
    TestKind test;
    bool correct;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of AnswerCase. Without it a failure would show the row as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << "typed '" << c.typed << "' expected '" << c.expected << "' test "
         << static_cast<int>(c.test);
}

// A row's name spells out its texts, so that a failure names the case: letters
// and digits stand for themselves, everything else by a word.
std::string Spelled(std::string_view text) {
    // An empty text needs a word of its own, or the name would show a gap between its underscores
    // where the typed text belongs.
    if (text.empty()) return "Empty";
    std::string spelled;
    // The unsigned type matters twice: std::isalnum is undefined for negative values other than
    // EOF, and a negative byte would give the hex lookup below a negative index.
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            spelled += static_cast<char>(c);
        } else if (c == ' ') {
            spelled += "Space";
        } else if (c == '\t') {
            spelled += "Tab";
        } else if (c == '%') {
            spelled += "Percent";
        } else if (c == '/') {
            spelled += "Slash";
        } else if (c == '.') {
            spelled += "Point";
        } else if (c == '+') {
            spelled += "Plus";
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            // The high four bits pick the first digit and the low four the second, so byte 0xC2
            // becomes "ByteC2". Two different bytes therefore keep two different names.
            spelled += std::string("Byte") + kHex[c >> 4] + kHex[c & 15];
        }
    }
    return spelled;
}

// The switch names each enumerator and has no default, so a compiler that warns about unhandled
// enumerators can point here when a kind is added. Conversion breaks out to the final return,
// which gives the function a value on every path.
std::string KindName(TestKind test) {
    switch (test) {
        case TestKind::Calculation:
            return "Calculation";
        case TestKind::Operation:
            return "Operation";
        case TestKind::Conversion:
            break;
    }
    return "Conversion";
}

class CheckAnswerTable : public testing::TestWithParam<AnswerCase> {};

TEST_P(CheckAnswerTable, JudgesAndWordsTheVerdict) {
    const AnswerCase& c = GetParam();
    // The typed text goes in exactly as the row has it, spaces and tabs included, because dropping
    // spaces is part of what is being tested.
    Verdict verdict = CheckAnswer(c.typed, c.expected, c.test);
    EXPECT_EQ(verdict.correct, c.correct);
    // Handed back in both outcomes, for a window that words the verdict itself.
    EXPECT_EQ(verdict.expected, c.expected);
    if (c.correct) {
        EXPECT_EQ(verdict.text, "Your answer is correct!");
        EXPECT_EQ(verdict.colour, Colour::Lime);
    } else {
        // The std::string is needed because two C strings cannot be joined with +. The stored
        // answer is expected as it stands, percent sign included, and not the text that was typed.
        EXPECT_EQ(verdict.text, std::string("False! Correct answer is: ") + c.expected);
        EXPECT_EQ(verdict.colour, Colour::Red);
    }
}

// Rows come in contrasting groups, so that loosening a rule turns some row red. "35" is right for
// "35%" in a conversion but wrong in the other two kinds, and "35%%" is wrong even there, which
// rules out simply stripping percent signs.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAnswerTable,
    testing::Values(
        // Spaces anywhere are dropped, and only spaces.
        AnswerCase{"57", "57", kCalc, true}, AnswerCase{" 57 ", "57", kOper, true},
        AnswerCase{"1 000", "1000", kCalc, true}, AnswerCase{"1 / 20", "1/20", kConv, true},
        AnswerCase{"5 7", "57", kCalc, true}, AnswerCase{"57\t", "57", kCalc, false},
        AnswerCase{"\t57", "57", kOper, false}, AnswerCase{"57\xC2\xA0", "57", kCalc, false},
        // No numeric equivalence.
        AnswerCase{"057", "57", kCalc, false}, AnswerCase{"57.0", "57", kCalc, false},
        AnswerCase{"+57", "57", kOper, false}, AnswerCase{"57%", "57", kCalc, false},
        AnswerCase{"3%", "3", kOper, false}, AnswerCase{"2/40", "1/20", kConv, false},
        AnswerCase{"0.05", "1/20", kConv, false},
        // A percentage expected in a conversion: the sign may be left out.
        AnswerCase{"35", "35%", kConv, true}, AnswerCase{"35 %", "35%", kConv, true},
        AnswerCase{"35% ", "35%", kConv, true}, AnswerCase{"35%", "35%", kConv, true},
        AnswerCase{" 3 5", "35%", kConv, true}, AnswerCase{"35%%", "35%", kConv, false},
        AnswerCase{"%", "35%", kConv, false}, AnswerCase{"0.35", "35%", kConv, false},
        AnswerCase{"7/20", "35%", kConv, false}, AnswerCase{"", "35%", kConv, false},
        AnswerCase{"   ", "35%", kConv, false},
        // The sign is completed in conversions only.
        AnswerCase{"35", "35%", kCalc, false}, AnswerCase{"35", "35%", kOper, false},
        // A fraction expected: nothing is appended.
        AnswerCase{"7/20", "7/20", kConv, true}, AnswerCase{"7/20%", "7/20", kConv, false},
        AnswerCase{"35%", "7/20", kConv, false}, AnswerCase{"35", "7/20", kConv, false},
        // Empty, letters and characters outside ASCII.
        AnswerCase{"", "57", kCalc, false}, AnswerCase{"", "57", kOper, false},
        AnswerCase{"", "1/20", kConv, false}, AnswerCase{"   ", "57", kCalc, false},
        AnswerCase{"57a", "57", kCalc, false}, AnswerCase{"A", "57", kOper, false},
        AnswerCase{"\xEF\xBC\x95\xEF\xBC\x97", "57", kCalc, false},
        AnswerCase{"5\xEF\xBC\x97", "57", kOper, false}),
    [](const testing::TestParamInfo<AnswerCase>& info) {
        const AnswerCase& c = info.param;
        // Typed "35 %" against "35%" in a conversion gives
        // Conversion_35SpacePercent_For_35Percent_IsRight. The kind has to be in the name because
        // the same pair of texts appears under several kinds.
        return KindName(c.test) + "_" + Spelled(c.typed) + "_For_" + Spelled(c.expected) + "_Is" +
               (c.correct ? "Right" : "Wrong");
    });

// Whole messages are written out here, so the wording is also checked without the concatenation
// used in the table test. "36" against "35%" shows that the sign stays in the message.
TEST(CheckAnswer, WrongVerdictShowsTheStoredAnswer) {
    EXPECT_EQ(CheckAnswer("", "1/20", kConv).text, "False! Correct answer is: 1/20");
    EXPECT_EQ(CheckAnswer("36", "35%", kConv).text, "False! Correct answer is: 35%");
    EXPECT_EQ(CheckAnswer("", "57", kCalc).text, "False! Correct answer is: 57");
}

// The first two numbers are the input; percent, colour and summary are the expected output.
struct SeriesCase {
    std::int32_t correct, questions, percent;
    Colour colour;
    const char* summary;
};

void PrintTo(const SeriesCase& c, std::ostream* out) {
    *out << c.correct << " of " << c.questions;
}

std::string SignedName(std::int32_t n) {
    // A minus sign is not allowed in a test name, so it becomes a word. Widening to 64 bits comes
    // before the negation because INT32_MIN has no positive counterpart in 32 bits; it is named
    // Minus2147483648.
    return n < 0 ? "Minus" + std::to_string(-static_cast<std::int64_t>(n)) : std::to_string(n);
}

// The name holds nothing but the two counts, so one instantiation cannot list the same pair twice.
std::string SeriesName(const testing::TestParamInfo<SeriesCase>& info) {
    return SignedName(info.param.correct) + "Of" + SignedName(info.param.questions);
}

class EvaluateSeriesTable : public testing::TestWithParam<SeriesCase> {};

// The rows fix the rounding of halves: 3 of 8 is 37.5 and gives 38, while 5 of 8 is 62.5 and gives
// 62, so ties go to the even number. The exceptions are 23 of 40 and 109 of 200: exact ties of
// 57.5 and 54.5 would give 58 and 54, but the rows expect 57 and 55, since the quotient is already
// inexact in binary before it is scaled.
TEST_P(EvaluateSeriesTable, GivesPercentColourAndSummary) {
    const SeriesCase& c = GetParam();
    SeriesSummary summary = EvaluateSeries(c.correct, c.questions);
    EXPECT_EQ(summary.percent, c.percent);
    // The colour follows the rounded percentage, not the exact one: 99 of 200 is 49.5, rounds to
    // 50 and is Yellow, and 119 of 200 is 59.5, rounds to 60 and is Lime.
    EXPECT_EQ(summary.colour, c.colour);
    // The text shows the counts as given even where the percentage is clamped: 7 of 5 reads "7 /
    // 5" beside 100%, and 5 of -5 reads "5 / -5" beside 0%.
    EXPECT_EQ(summary.text, c.summary);
    // The counts come back as given, out of the contract too, for a window
    // that words the summary itself.
    EXPECT_EQ(summary.correct, c.correct);
    EXPECT_EQ(summary.questions, c.questions);
}

// Series the window can score, among them 23 of 40, which scores 57 only when
// the quotient is taken before the scale.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EvaluateSeriesTable,
    testing::Values(
        SeriesCase{0, 5, 0, Colour::Red, "Correct answers = 0 / 5; Success = 0%"},
        SeriesCase{2, 5, 40, Colour::Red, "Correct answers = 2 / 5; Success = 40%"},
        SeriesCase{3, 5, 60, Colour::Lime, "Correct answers = 3 / 5; Success = 60%"},
        SeriesCase{5, 5, 100, Colour::Lime, "Correct answers = 5 / 5; Success = 100%"},
        SeriesCase{5, 10, 50, Colour::Yellow, "Correct answers = 5 / 10; Success = 50%"},
        SeriesCase{1, 3, 33, Colour::Red, "Correct answers = 1 / 3; Success = 33%"},
        SeriesCase{2, 3, 67, Colour::Lime, "Correct answers = 2 / 3; Success = 67%"},
        SeriesCase{4, 7, 57, Colour::Yellow, "Correct answers = 4 / 7; Success = 57%"},
        SeriesCase{6, 11, 55, Colour::Yellow, "Correct answers = 6 / 11; Success = 55%"},
        SeriesCase{3, 8, 38, Colour::Red, "Correct answers = 3 / 8; Success = 38%"},
        SeriesCase{5, 8, 62, Colour::Lime, "Correct answers = 5 / 8; Success = 62%"},
        SeriesCase{7, 8, 88, Colour::Lime, "Correct answers = 7 / 8; Success = 88%"},
        SeriesCase{97, 200, 48, Colour::Red, "Correct answers = 97 / 200; Success = 48%"},
        SeriesCase{99, 200, 50, Colour::Yellow, "Correct answers = 99 / 200; Success = 50%"},
        SeriesCase{117, 200, 58, Colour::Yellow, "Correct answers = 117 / 200; Success = 58%"},
        SeriesCase{119, 200, 60, Colour::Lime, "Correct answers = 119 / 200; Success = 60%"},
        SeriesCase{23, 40, 57, Colour::Yellow, "Correct answers = 23 / 40; Success = 57%"},
        SeriesCase{109, 200, 55, Colour::Yellow, "Correct answers = 109 / 200; Success = 55%"},
        SeriesCase{0, 1, 0, Colour::Red, "Correct answers = 0 / 1; Success = 0%"},
        SeriesCase{4, 9, 44, Colour::Red, "Correct answers = 4 / 9; Success = 44%"},
        SeriesCase{1234, 1234, 100, Colour::Lime, "Correct answers = 1234 / 1234; Success = 100%"}),
    SeriesName);

// The window never asks for these; each still gets a percentage from 0 to
// 100 and its colour, not an integer converted from NaN or infinity.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheContract, EvaluateSeriesTable,
    testing::Values(SeriesCase{0, 0, 0, Colour::Red, "Correct answers = 0 / 0; Success = 0%"},
                    SeriesCase{3, 0, 0, Colour::Red, "Correct answers = 3 / 0; Success = 0%"},
                    SeriesCase{-3, 0, 0, Colour::Red, "Correct answers = -3 / 0; Success = 0%"},
                    SeriesCase{7, 5, 100, Colour::Lime, "Correct answers = 7 / 5; Success = 100%"},
                    SeriesCase{-2, 5, 0, Colour::Red, "Correct answers = -2 / 5; Success = 0%"},
                    SeriesCase{5, -5, 0, Colour::Red, "Correct answers = 5 / -5; Success = 0%"},
                    SeriesCase{INT32_MAX, 1, 100, Colour::Lime,
                               "Correct answers = 2147483647 / 1; Success = 100%"},
                    SeriesCase{INT32_MIN, INT32_MIN, 100, Colour::Lime,
                               "Correct answers = -2147483648 / -2147483648; Success = 100%"}),
    SeriesName);

}  // namespace
}  // namespace quindle
