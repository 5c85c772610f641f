// The pure rules the generators are made of: which percentage a raw draw
// stands for, the result arithmetic, and whether one attempt's values yield an
// exercise. They touch no random source, so tests sweep them over every
// attempt a generator can make.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/types.h"

namespace quindle {

// Greatest common divisor by Euclid's remainders; b must not be 0.
std::int32_t GCD(std::int32_t a, std::int32_t b);

// The rules an attempt runs through are defined in this header so that the
// draw loops inline them: a call per attempt would cost about as much as a draw.

// The percentage one attempt uses, given the draw R (0 to 4), the percentages
// limit and the raw draw `index` made for the branch R selects:
// small branch (limit 100 or R != 0): index in 0..99, result index + 1;
// large branch: index in 0..LargePercentCount(limit) - 1, result 100 + 25 * (index + 1).
inline bool UsesLargePercentages(std::int32_t r, std::int32_t maxPercent) {
    return maxPercent != 100 && r == 0;
}

inline std::int32_t LargePercentCount(std::int32_t maxPercent) {
    return (maxPercent - 100) / 25;
}

inline std::int32_t PercentFromIndex(bool largeBranch, std::int32_t index) {
    return largeBranch ? 100 + 25 * (index + 1) : index + 1;
}

// (P / 100.0) * N in IEEE double, each step rounded on its own.
inline double PercentOf(std::int32_t percent, std::int32_t number) {
    // Divide first, then multiply: this order decides which whole results
    // survive (7 / 100.0 * 200 is not 14), so it must not be rearranged.
    double fraction = static_cast<double>(percent) / 100.0;
    return fraction * static_cast<double>(number);
}

namespace detail {

// The whole-number value of x if x is whole and within 0 to the limit. Out
// of range, x is replaced by a value half-way between two integers, so that
// one test, whether the double is whole, rejects it too: most attempts are
// rejected at random, and each unpredictable branch costs about as much as a
// draw. The clamped value always converts to an integer without overflow.
//
// A result counts only if the double itself is whole; an exact result that the
// arithmetic missed by one ulp is rejected, never rounded back. The conversion
// truncates toward zero in registers rather than by a call to std::trunc
// (baseline x86-64 has no rounding instruction).
inline std::optional<std::int32_t> WholeWithin(double x, std::int32_t maxNumber) {
    double clamped = std::max(std::min(x, static_cast<double>(maxNumber) + 0.5), -0.5);
    auto truncated = static_cast<std::int32_t>(clamped);
    if (clamped != static_cast<double>(truncated)) return std::nullopt;
    return truncated;
}

}  // namespace detail

// Acceptance rules: the whole-number result of an accepted attempt, or nothing.
inline std::optional<std::int32_t> AcceptCalculation(std::int32_t number, std::int32_t percent,
                                                     std::int32_t maxNumber) {
    if (number == 100 || percent == 100 || percent == 50) return std::nullopt;
    // Greater than the limit is rejected (equal is accepted); a calculation's
    // result is never below 0.
    return detail::WholeWithin(PercentOf(percent, number), maxNumber);
}

inline std::optional<std::int32_t> AcceptOperation(std::int32_t number, std::int32_t percent,
                                                   Operation operation, std::int32_t maxNumber) {
    if (number == 100 || percent == 100) return std::nullopt;
    double product = PercentOf(percent, number);
    double base = static_cast<double>(number);
    double x = operation == Operation::Add ? product + base : base - product;
    // Greater than the limit or below 0 is rejected.
    return detail::WholeWithin(x, maxNumber);
}

// The reduced fraction of percent/100, unless its denominator is 100 or 50.
std::optional<Fraction> AcceptConversion(std::int32_t percent);

}  // namespace quindle
