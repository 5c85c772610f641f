// Value types shared by the exercise engine and its callers.
#pragma once

#include <cstdint>
#include <string>

namespace quindle {

// The three tests of the trainer; the numeric values are the ones the window stores.
enum class TestKind : std::int32_t { Calculation = 1, Operation = 2, Conversion = 3 };

// Colours the engine hands back for verdicts and grades. The engine only names
// them; the window maps each to its RGB value (lime 0,255,0; red 255,0,0;
// yellow 255,255,0) when it paints.
enum class Colour { Lime, Red, Yellow };

// The two operations of the operation test; the values are the raw draw.
enum class Operation : std::int32_t { Add = 0, Subtract = 1 };

// A fraction as the conversion test writes it, numerator over denominator.
struct Fraction {
    std::int32_t numerator;
    std::int32_t denominator;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The five forms an exercise question takes.
enum class ExerciseForm : std::int32_t {
    Calculation,
    Addition,
    Subtraction,
    PercentToFraction,
    FractionToPercent
};

// What a question is made of, so that a caller can word it in another language.
struct ExerciseParts {
    ExerciseForm form = ExerciseForm::Calculation;
    std::int32_t percent = 0;  // every form
    std::int32_t number = 0;   // Calculation, Addition, Subtraction; 0 in conversions
    Fraction fraction{0, 1};   // both conversion forms (percent/100 reduced); {0, 1} otherwise
    friend bool operator==(const ExerciseParts&, const ExerciseParts&) = default;
};

// One exercise: the question as shown, the only accepted written answer, and
// the parts the question is made of.
struct Exercise {
    std::string question;
    std::string answer;
    ExerciseParts parts;
    friend bool operator==(const Exercise&, const Exercise&) = default;
};

// The judgement of one typed answer.
struct Verdict {
    bool correct = false;
    std::string text;
    Colour colour = Colour::Red;
    // The expected answer exactly as it was judged against, right or wrong, so
    // that a caller can word the verdict itself.
    std::string expected;
};

// The score of a finished series.
struct SeriesSummary {
    std::string text;  // "Correct answers = C / Q; Success = S%"
    Colour colour = Colour::Red;
    std::int32_t percent = 0;    // S, 0 to 100
    std::int32_t correct = 0;    // C, exactly as passed in
    std::int32_t questions = 0;  // Q, exactly as passed in
};

}  // namespace quindle
