// The attempt loops of the generators, apart from the text they finally build:
// random draws fed through the rules until one attempt is accepted.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace quindle {

// Draws the percentage of one attempt in the given branch.
std::int32_t DrawPercent(bool largeBranch, std::int32_t maxPercent);

// What an accepted attempt drew and yielded. `attempts` is read only by the
// benchmark, which sets each loop beside the raw draws of as many attempts; it
// stays in the real loops because counting costs one register increment per
// attempt, nothing measurable next to a draw, and a copy of the loops kept for
// the benchmark could drift from the ones the trainer runs.
struct CalculationDraw {
    std::int32_t number;
    std::int32_t percent;
    std::int32_t result;
    std::int32_t attempts;
};

struct OperationDraw {
    std::int32_t number;
    std::int32_t percent;
    Operation operation;
    std::int32_t result;
    std::int32_t attempts;
};

struct ConversionDraw {
    std::int32_t percent;
    Fraction fraction;
    std::int32_t attempts;
};

// Each repeats attempts until one is accepted. The branch is fixed by the
// caller, which has already made the once-per-call draw R.
CalculationDraw DrawCalculation(std::int32_t maxNumber, std::int32_t maxPercent, bool largeBranch);
OperationDraw DrawOperation(std::int32_t maxNumber, std::int32_t maxPercent, bool largeBranch);
// The direction is not part of this loop: it is drawn once, after acceptance.
ConversionDraw DrawConversion();

}  // namespace quindle
