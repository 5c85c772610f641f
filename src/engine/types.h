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

// One exercise: the question as shown and the only accepted written answer.
struct Exercise {
    std::string question;
    std::string answer;
    friend bool operator==(const Exercise&, const Exercise&) = default;
};

// The judgement of one typed answer.
struct Verdict {
    bool correct = false;
    std::string text;
    Colour colour = Colour::Red;
};

// The score of a finished series.
struct SeriesSummary {
    std::string text;  // "Correct answers = C / Q; Success = S%"
    Colour colour = Colour::Red;
    std::int32_t percent = 0;  // S, 0 to 100
};

}  // namespace quindle
