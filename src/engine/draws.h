// The attempt loops of the generators, apart from the text they finally build.
// The generators are these loops plus formatting; benchmarks run one branch of
// a loop directly and read how many attempts it took.
#pragma once

#include <cstdint>

#include "engine/generators.h"

namespace quindle {

// The percentage of one attempt from the raw draw `index` of its branch.
std::int32_t PercentFromIndex(bool largeBranch, std::int32_t index);

// Draws the percentage of one attempt in the given branch.
std::int32_t DrawPercent(bool largeBranch, std::int32_t maxPercent);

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
