// The steps that lead to an exercise's answer, as numbers: an answer key
// shows them beside each answer, worded by the caller in its language.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace quindle {

// How the percentage of a number is worked out. A tenth, a quarter and a half
// are the mental routes a pupil learns first; every other percentage is
// multiplied out and divided by 100.
enum class PercentRoute : std::int32_t { Scaled, Tenth, Quarter, Half };

struct WorkedSteps {
    ExerciseForm form = ExerciseForm::Calculation;
    std::int32_t percent = 0;
    // Calculation, addition and subtraction: percent% of number is part, by
    // the route: number × percent : divisor (divisor 100) when Scaled, else
    // number : divisor (10, 4 or 2). The result is part, number + part or
    // number − part. All 0 in conversions.
    std::int32_t number = 0;
    PercentRoute route = PercentRoute::Scaled;
    std::int32_t divisor = 0;
    std::int32_t part = 0;
    std::int32_t result = 0;
    // Conversions: percent/100 and the reduced fraction, whose terms times
    // `common` are those of percent/100. {0, 1} and 0 otherwise.
    Fraction hundredths{0, 1};
    Fraction reduced{0, 1};
    std::int32_t common = 0;
    friend bool operator==(const WorkedSteps&, const WorkedSteps&) = default;
};

// The steps of an exercise the generators made. Pure: integer arithmetic,
// which is exact for every exercise they can make.
WorkedSteps WorkSteps(const ExerciseParts& parts);

}  // namespace quindle
