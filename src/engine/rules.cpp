#include "engine/rules.h"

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

std::optional<Fraction> AcceptConversion(std::int32_t percent) {
    std::int32_t divisor = GCD(percent, 100);
    Fraction fraction{percent / divisor, 100 / divisor};
    if (fraction.denominator == 100 || fraction.denominator == 50) return std::nullopt;
    return fraction;
}

}  // namespace quindle
