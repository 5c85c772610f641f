#include "engine/draws.h"

#include <array>
#include <optional>

#include "engine/random_source.h"
#include "engine/rules.h"

namespace quindle {

std::int32_t DrawPercent(bool largeBranch, std::int32_t maxPercent) {
    std::int32_t bound = largeBranch ? LargePercentCount(maxPercent) : 100;
    return PercentFromIndex(largeBranch, RandomInt(bound));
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

}  // namespace quindle
