// Exercise generators, one per test kind. Each is the attempt loop of its
// kind (draws.h) plus the texts and parts of the accepted attempt.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace quindle {

Exercise CalculationQuestion(std::int32_t maxNumber, std::int32_t maxPercent);
Exercise OperationQuestion(std::int32_t maxNumber, std::int32_t maxPercent);
// A conversion is one of 78 exercises (39 percentages, two directions) whose
// texts and parts are made once, on the first call. The generator hands out
// the one it drew by reference, valid for the life of the program, so that a
// conversion costs its draws and no allocation; a caller that keeps it copies
// it.
const Exercise& ConversionQuestion();

// The generator of `kind` with the window's limits; conversions take none and
// ignore them. This is the one place that maps a test kind to its generator.
// The exercise is the caller's own copy.
Exercise GenerateExercise(TestKind kind, std::int32_t maxNumber, std::int32_t maxPercent);

}  // namespace quindle
