#include "engine/worked_steps.h"

#include "engine/rules.h"

namespace quindle {
namespace {

PercentRoute RouteFor(std::int32_t percent) {
    switch (percent) {
        case 10:
            return PercentRoute::Tenth;
        case 25:
            return PercentRoute::Quarter;
        case 50:
            return PercentRoute::Half;
    }
    return PercentRoute::Scaled;
}

std::int32_t DivisorOf(PercentRoute route) {
    switch (route) {
        case PercentRoute::Tenth:
            return 10;
        case PercentRoute::Quarter:
            return 4;
        case PercentRoute::Half:
            return 2;
        case PercentRoute::Scaled:
            break;
    }
    return 100;
}

WorkedSteps PercentOfNumber(const ExerciseParts& parts) {
    WorkedSteps steps;
    steps.form = parts.form;
    steps.percent = parts.percent;
    steps.number = parts.number;
    steps.route = RouteFor(parts.percent);
    steps.divisor = DivisorOf(steps.route);
    // The product stays far inside 32 bits: at most 1000 × 400.
    const std::int32_t dividend =
        steps.route == PercentRoute::Scaled ? parts.number * parts.percent : parts.number;
    steps.part = dividend / steps.divisor;
    switch (parts.form) {
        case ExerciseForm::Addition:
            steps.result = parts.number + steps.part;
            break;
        case ExerciseForm::Subtraction:
            steps.result = parts.number - steps.part;
            break;
        default:
            steps.result = steps.part;
    }
    return steps;
}

WorkedSteps Conversion(const ExerciseParts& parts) {
    WorkedSteps steps;
    steps.form = parts.form;
    steps.percent = parts.percent;
    steps.hundredths = {parts.percent, 100};
    steps.common = GCD(parts.percent, 100);
    steps.reduced = {parts.percent / steps.common, 100 / steps.common};
    return steps;
}

}  // namespace

WorkedSteps WorkSteps(const ExerciseParts& parts) {
    switch (parts.form) {
        case ExerciseForm::PercentToFraction:
        case ExerciseForm::FractionToPercent:
            return Conversion(parts);
        default:
            return PercentOfNumber(parts);
    }
}

}  // namespace quindle
