// Exercise generators, one per test kind. Each is the attempt loop of its
// kind (draws.h) plus the texts of the accepted attempt.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace quindle {

Exercise CalculationQuestion(std::int32_t maxNumber, std::int32_t maxPercent);
Exercise OperationQuestion(std::int32_t maxNumber, std::int32_t maxPercent);
Exercise ConversionQuestion();

// The generator of `kind` with the window's limits; conversions take none and
// ignore them. This is the one place that maps a test kind to its generator.
Exercise GenerateExercise(TestKind kind, std::int32_t maxNumber, std::int32_t maxPercent);

}  // namespace quindle
