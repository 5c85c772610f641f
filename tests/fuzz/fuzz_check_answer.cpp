// Feeds arbitrary typed answers to CheckAnswer, against every expected answer
// the generators can produce and in every test kind, and checks the verdict
// against a judge written out here from the acceptance rules.
//
// Input: byte 0 the test kind (the digits '1' to '3' stand for themselves, other
// bytes fold onto them), bytes 1-2 the expected answer (big-endian index into
// the table below), byte 3 the mode, the rest the typed answer. In an odd mode
// the rest is instead a script of edits applied to the expected answer, so that
// near-misses and right answers with spaces come up as often as random text.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules.h"
#include "engine/scoring.h"

namespace {

using quindle::Colour;
using quindle::TestKind;

std::string Digits(std::int32_t n) {
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return std::string(buffer, end);
}

// Every answer text a generator can hand out: the whole numbers up to the
// larger numbers limit, and each conversion in both directions.
std::vector<std::string> ExpectedAnswers() {
    std::vector<std::string> answers;
    for (std::int32_t n = 1; n <= 1000; ++n) answers.push_back(Digits(n));
    for (std::int32_t p = 1; p <= 99; ++p) {
        auto fraction = quindle::AcceptConversion(p);
        if (!fraction) continue;
        answers.push_back(Digits(fraction->numerator) + "/" + Digits(fraction->denominator));
        answers.push_back(Digits(p) + "%");
    }
    return answers;
}

std::string ApplyEdits(std::string text, const std::uint8_t* script, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t arg = script[i] >> 2;
        switch (script[i] & 3) {
            case 0:
                text.insert(arg % (text.size() + 1), 1, ' ');
                break;
            case 1:
                if (!text.empty()) text.erase(arg % text.size(), 1);
                break;
            case 2:
                text.push_back(static_cast<char>(32 + arg));
                break;
            default:
                if (i + 1 < size) text.insert(arg % (text.size() + 1), 1, char(script[++i]));
                break;
        }
    }
    return text;
}

bool Accepts(const std::string& typed, const std::string& expected, TestKind test) {
    std::string judged;
    for (char c : typed) {
        if (c != ' ') judged += c;
    }
    bool endsInPercent = !judged.empty() && judged[judged.size() - 1] == '%';
    if (test == TestKind::Conversion && expected[expected.size() - 1] == '%' && !endsInPercent) {
        judged += '%';
    }
    return judged == expected;
}

void Require(bool property) {
    if (!property) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> answers = ExpectedAnswers();
    if (size < 4) return 0;
    auto test = static_cast<TestKind>(1 + (data[0] + 2) % 3);
    const std::string& expected = answers[((data[1] << 8) | data[2]) % answers.size()];
    const std::uint8_t* rest = data + 4;
    std::size_t restSize = size - 4;
    std::string typed = (data[3] & 1) ? ApplyEdits(expected, rest, restSize)
                                      : std::string(reinterpret_cast<const char*>(rest), restSize);

    quindle::Verdict verdict = quindle::CheckAnswer(typed, expected, test);

    bool accepted = Accepts(typed, expected, test);
    Require(verdict.correct == accepted);
    if (accepted) {
        Require(verdict.text == "Your answer is correct!");
        Require(verdict.colour == Colour::Lime);
    } else {
        Require(verdict.text == "False! Correct answer is: " + expected);
        Require(verdict.colour == Colour::Red);
    }
    Require(verdict.expected == expected);
    return 0;
}
