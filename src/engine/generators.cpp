#include "engine/generators.h"

#include <array>

#include "engine/draws.h"
#include "engine/number_text.h"
#include "engine/random_source.h"

namespace quindle {

std::int32_t GCD(std::int32_t a, std::int32_t b) {
    std::int32_t r = a % b;
    while (r != 0) {
        a = b;
        b = r;
        r = a % b;
    }
    return b;
}

bool UsesLargePercentages(std::int32_t r, std::int32_t maxPercent) {
    return maxPercent != 100 && r == 0;
}

std::int32_t LargePercentCount(std::int32_t maxPercent) {
    return (maxPercent - 100) / 25;
}

std::int32_t PercentFromIndex(bool largeBranch, std::int32_t index) {
    return largeBranch ? 100 + 25 * (index + 1) : index + 1;
}

std::int32_t DrawPercent(bool largeBranch, std::int32_t maxPercent) {
    std::int32_t bound = largeBranch ? LargePercentCount(maxPercent) : 100;
    return PercentFromIndex(largeBranch, RandomInt(bound));
}

double PercentOf(std::int32_t percent, std::int32_t number) {
    // Divide first, then multiply: this order decides which whole results
    // survive (7 / 100.0 * 200 is not 14), so it must not be rearranged.
    double fraction = static_cast<double>(percent) / 100.0;
    return fraction * static_cast<double>(number);
}

namespace {

// A result counts only if the double itself is whole; an exact result that
// the arithmetic missed by one ulp is rejected, never rounded back. Here x
// already lies in [0, limit] (a calculation's result is positive, and the
// operation rule tests for below 0 first), so the integer conversion is the
// truncation toward zero, done in registers rather than by a call to
// std::trunc (baseline x86-64 has no rounding instruction).
std::optional<std::int32_t> WholeResult(double x) {
    auto truncated = static_cast<std::int32_t>(x);
    if (x != static_cast<double>(truncated)) return std::nullopt;
    return truncated;
}

}  // namespace

std::optional<std::int32_t> AcceptCalculation(std::int32_t number, std::int32_t percent,
                                              std::int32_t maxNumber) {
    if (number == 100 || percent == 100 || percent == 50) return std::nullopt;
    double x = PercentOf(percent, number);
    if (x > static_cast<double>(maxNumber)) return std::nullopt;
    return WholeResult(x);
}

std::optional<std::int32_t> AcceptOperation(std::int32_t number, std::int32_t percent,
                                            Operation operation, std::int32_t maxNumber) {
    if (number == 100 || percent == 100) return std::nullopt;
    double product = PercentOf(percent, number);
    double base = static_cast<double>(number);
    double x = operation == Operation::Add ? product + base : base - product;
    if (x > static_cast<double>(maxNumber)) return std::nullopt;
    if (x < 0.0) return std::nullopt;
    return WholeResult(x);
}

std::optional<Fraction> AcceptConversion(std::int32_t percent) {
    std::int32_t divisor = GCD(percent, 100);
    Fraction fraction{percent / divisor, 100 / divisor};
    if (fraction.denominator == 100 || fraction.denominator == 50) return std::nullopt;
    return fraction;
}

CalculationDraw DrawCalculation(std::int32_t maxNumber, std::int32_t maxPercent, bool largeBranch) {
    for (std::int32_t attempts = 1;; ++attempts) {
        std::int32_t number = RandomInt(maxNumber) + 1;
        std::int32_t percent = DrawPercent(largeBranch, maxPercent);
        if (auto result = AcceptCalculation(number, percent, maxNumber)) {
            return {number, percent, *result, attempts};
        }
    }
}

OperationDraw DrawOperation(std::int32_t maxNumber, std::int32_t maxPercent, bool largeBranch) {
    for (std::int32_t attempts = 1;; ++attempts) {
        std::int32_t number = RandomInt(maxNumber) + 1;
        std::int32_t percent = DrawPercent(largeBranch, maxPercent);
        auto operation = static_cast<Operation>(RandomInt(2));
        if (auto result = AcceptOperation(number, percent, operation, maxNumber)) {
            return {number, percent, operation, *result, attempts};
        }
    }
}

namespace {

// The conversion rule's verdict for every percentage it can be given, taken
// from the rule itself once. Euclid's remainders cost several integer
// divisions per attempt, far more than the draw, and the answer never changes.
const std::optional<Fraction>& ConversionOutcome(std::int32_t percent) {
    static const auto outcomes = [] {
        std::array<std::optional<Fraction>, 100> table{};
        for (std::int32_t p = 1; p <= 99; ++p) {
            table[static_cast<std::size_t>(p)] = AcceptConversion(p);
        }
        return table;
    }();
    return outcomes[static_cast<std::size_t>(percent)];
}

}  // namespace

ConversionDraw DrawConversion() {
    for (std::int32_t attempts = 1;; ++attempts) {
        std::int32_t percent = RandomInt(99) + 1;
        if (const auto& fraction = ConversionOutcome(percent)) {
            return {percent, *fraction, attempts};
        }
    }
}

Exercise CalculationQuestion(std::int32_t maxNumber, std::int32_t maxPercent) {
    // R is drawn even when the percentages limit makes it irrelevant, so the
    // draw sequence does not depend on the setting.
    bool large = UsesLargePercentages(RandomInt(5), maxPercent);
    CalculationDraw draw = DrawCalculation(maxNumber, maxPercent, large);
    TextBuilder question;
    question << "Calculate " << draw.percent << "% of " << draw.number;
    TextBuilder answer;
    answer << draw.result;
    return {question.str(), answer.str()};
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
    return {question.str(), answer.str()};
}

namespace {

// The two exercises a conversion percentage gives, one per direction.
std::array<Exercise, 2> ConversionExercises(std::int32_t percent, Fraction fraction) {
    TextBuilder fractionText;
    fractionText << fraction.numerator << "/" << fraction.denominator;
    TextBuilder toFraction;
    toFraction << "Convert " << percent << "% into a fraction";
    TextBuilder toPercent;
    toPercent << "Convert " << fractionText.view() << " into a percentage";
    TextBuilder percentText;
    percentText << percent << "%";
    return {{{toFraction.str(), fractionText.str()}, {toPercent.str(), percentText.str()}}};
}

// Only 39 percentages can occur, so their texts are made once, the first time
// a conversion is asked for; each exercise then costs one copy instead of
// formatting three numbers.
const std::array<Exercise, 2>& ConversionTexts(const ConversionDraw& draw) {
    static const auto texts = [] {
        std::array<std::array<Exercise, 2>, 100> table;
        for (std::int32_t p = 1; p <= 99; ++p) {
            if (const auto& fraction = ConversionOutcome(p)) {
                table[static_cast<std::size_t>(p)] = ConversionExercises(p, *fraction);
            }
        }
        return table;
    }();
    return texts[static_cast<std::size_t>(draw.percent)];
}

}  // namespace

Exercise ConversionQuestion() {
    ConversionDraw draw = DrawConversion();
    // The direction is drawn once, after the accepted attempt.
    return ConversionTexts(draw)[static_cast<std::size_t>(RandomInt(2))];
}

}  // namespace quindle
