// Exercise generators. Each generator is a sequence of random draws plus a pure
// acceptance rule that decides, for one attempt's values, whether the attempt
// yields an exercise. Tests sweep the rules over every possible attempt.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/types.h"

namespace quindle {

// Greatest common divisor by Euclid's remainders; b must not be 0.
std::int32_t GCD(std::int32_t a, std::int32_t b);

// --- Pure pieces the generators are made of -------------------------------

// The percentage one attempt uses, given the draw R (0 to 4), the percentages
// limit and the raw draw `index` made for the branch R selects:
// small branch (limit 100 or R != 0): index in 0..99, result index + 1;
// large branch: index in 0..LargePercentCount(limit) - 1, result 100 + 25 * (index + 1).
bool UsesLargePercentages(std::int32_t r, std::int32_t maxPercent);
std::int32_t LargePercentCount(std::int32_t maxPercent);  // (limit - 100) / 25

// (P / 100.0) * N in IEEE double, each step rounded on its own.
double PercentOf(std::int32_t percent, std::int32_t number);

enum class Operation : std::int32_t { Add = 0, Subtract = 1 };

// Acceptance rules: the whole-number result of an accepted attempt, or nothing.
std::optional<std::int32_t> AcceptCalculation(std::int32_t number, std::int32_t percent,
                                              std::int32_t maxNumber);
std::optional<std::int32_t> AcceptOperation(std::int32_t number, std::int32_t percent,
                                            Operation operation, std::int32_t maxNumber);

struct Fraction {
    std::int32_t numerator;
    std::int32_t denominator;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};
// The reduced fraction of percent/100, unless its denominator is 100 or 50.
std::optional<Fraction> AcceptConversion(std::int32_t percent);

// --- Generators --------------------------------------------------------------

Exercise CalculationQuestion(std::int32_t maxNumber, std::int32_t maxPercent);
Exercise OperationQuestion(std::int32_t maxNumber, std::int32_t maxPercent);
Exercise ConversionQuestion();

}  // namespace quindle
