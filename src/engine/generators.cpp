#include "engine/generators.h"

#include <array>

#include "engine/draws.h"
#include "engine/number_text.h"
#include "engine/random_source.h"
#include "engine/rules.h"

namespace quindle {

Exercise CalculationQuestion(std::int32_t maxNumber, std::int32_t maxPercent) {
    // R is drawn even when the percentages limit makes it irrelevant, so the
    // draw sequence does not depend on the setting.
    bool large = UsesLargePercentages(RandomInt(5), maxPercent);
    CalculationDraw draw = DrawCalculation(maxNumber, maxPercent, large);
    TextBuilder question;
    question << "Calculate " << draw.percent << "% of " << draw.number;
    TextBuilder answer;
    answer << draw.result;
    ExerciseParts parts{ExerciseForm::Calculation, draw.percent, draw.number, Fraction{0, 1}};
    return {question.str(), answer.str(), parts};
}

Exercise OperationQuestion(std::int32_t maxNumber, std::int32_t maxPercent) {
    bool large = UsesLargePercentages(RandomInt(5), maxPercent);
    OperationDraw draw = DrawOperation(maxNumber, maxPercent, large);
    TextBuilder question;
    if (draw.operation == Operation::Add) {
        question << "Add " << draw.percent << "% to " << draw.number;
    } else {
        question << "Subtract " << draw.percent << "% from " << draw.number;
    }
    TextBuilder answer;
    answer << draw.result;
    ExerciseForm form =
        draw.operation == Operation::Add ? ExerciseForm::Addition : ExerciseForm::Subtraction;
    return {question.str(), answer.str(), {form, draw.percent, draw.number, Fraction{0, 1}}};
}

namespace {

// The two exercises a conversion percentage gives, one per direction. Both
// carry the percentage and its reduced fraction; only the form tells them apart.
std::array<Exercise, 2> ConversionExercises(std::int32_t percent, Fraction fraction) {
    TextBuilder fractionText;
    fractionText << fraction.numerator << "/" << fraction.denominator;
    TextBuilder toFraction;
    toFraction << "Convert " << percent << "% into a fraction";
    TextBuilder toPercent;
    toPercent << "Convert " << fractionText.view() << " into a percentage";
    TextBuilder percentText;
    percentText << percent << "%";
    ExerciseParts intoFraction{ExerciseForm::PercentToFraction, percent, 0, fraction};
    ExerciseParts intoPercent{ExerciseForm::FractionToPercent, percent, 0, fraction};
    return {{{toFraction.str(), fractionText.str(), intoFraction},
             {toPercent.str(), percentText.str(), intoPercent}}};
}

// Only 39 percentages can occur, so their texts and parts are made once, the
// first time a conversion is asked for; an exercise then costs neither
// formatting nor a copy.
const std::array<Exercise, 2>& ConversionTexts(const ConversionDraw& draw) {
    static const auto texts = [] {
        std::array<std::array<Exercise, 2>, 100> table;
        for (std::int32_t p = 1; p <= 99; ++p) {
            if (auto fraction = AcceptConversion(p)) {
                table[static_cast<std::size_t>(p)] = ConversionExercises(p, *fraction);
            }
        }
        return table;
    }();
    return texts[static_cast<std::size_t>(draw.percent)];
}

}  // namespace

const Exercise& ConversionQuestion() {
    ConversionDraw draw = DrawConversion();
    // The direction is drawn once, after the accepted attempt.
    return ConversionTexts(draw)[static_cast<std::size_t>(RandomInt(2))];
}

Exercise GenerateExercise(TestKind kind, std::int32_t maxNumber, std::int32_t maxPercent) {
    switch (kind) {
        case TestKind::Calculation:
            return CalculationQuestion(maxNumber, maxPercent);
        case TestKind::Operation:
            return OperationQuestion(maxNumber, maxPercent);
        case TestKind::Conversion:
            break;
    }
    return ConversionQuestion();
}

}  // namespace quindle
