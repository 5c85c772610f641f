// Drives EvaluateSeries over its whole contract, 1 <= Q <= INT32_MAX and
// 0 <= C <= Q, and the empty series Q = 0 that lies just outside it, and checks
// the percentage, the grade colour, the counts and the summary line against
// their definitions (an empty series scores 0%).
//
// Input: the low two bits of byte 0 give how many of the following bytes (1 to
// 4) make Q, the next two bits how many make C, both big-endian; C is taken
// modulo Q + 1. Short inputs thus reach the small series the window really asks
// for, long ones the far end of the range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scoring.h"

namespace {

using quindle::Colour;

std::uint32_t TakeBytes(const std::uint8_t*& data, std::size_t& size, std::size_t count) {
    std::uint32_t value = 0;
    for (; count > 0 && size > 0; --count, --size) value = (value << 8) | *data++;
    return value;
}

std::string Decimal(std::int64_t n) {
    std::string reversed;
    do {
        reversed += static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    return std::string(reversed.rbegin(), reversed.rend());
}

void Require(bool property) {
    if (!property) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t questionBytes = 1 + (data[0] & 3);
    std::size_t correctBytes = 1 + ((data[0] >> 2) & 3);
    ++data;
    --size;
    std::int64_t questions = TakeBytes(data, size, questionBytes) % (std::int64_t{INT32_MAX} + 1);
    std::int64_t correct = TakeBytes(data, size, correctBytes) % (questions + 1);

    quindle::SeriesSummary summary = quindle::EvaluateSeries(static_cast<std::int32_t>(correct),
                                                             static_cast<std::int32_t>(questions));

    // Quotient first, then the scale, ties to even; the build keeps the two
    // roundings apart (no fused multiply-add).
    std::int64_t percent = 0;
    if (questions > 0) {
        double scaled = (static_cast<double>(correct) / static_cast<double>(questions)) * 100.0;
        percent = static_cast<std::int64_t>(std::nearbyint(scaled));
    }
    Require(percent >= 0 && percent <= 100);
    Require(summary.percent == percent);
    Colour grade = percent >= 60 ? Colour::Lime : percent >= 50 ? Colour::Yellow : Colour::Red;
    Require(summary.colour == grade);
    Require(summary.correct == correct && summary.questions == questions);
    Require(summary.text == "Correct answers = " + Decimal(correct) + " / " + Decimal(questions) +
                                "; Success = " + Decimal(percent) + "%");
    return 0;
}
