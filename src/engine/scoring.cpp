#include "engine/scoring.h"

#include <algorithm>
#include <cmath>

#include "engine/number_text.h"

namespace quindle {
namespace {

// Only the plain space is ignored; tabs and no-break spaces stay and make an
// answer wrong.
std::string WithoutSpaces(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    for (char c : typed) {
        if (c != ' ') kept.push_back(c);
    }
    return kept;
}

bool EndsWithPercent(std::string_view text) {
    return !text.empty() && text.back() == '%';
}

// Quotient first, then the scale: C * 100 / Q rounds differently for some
// series (23 of 40 lands just below 57.5). Ties go to the even integer.
// The window asks only for 1 <= Q and 0 <= C <= Q. Anything else still gets a
// defined percentage instead of an out-of-range conversion to an integer: no
// questions score 0, and a share outside 0 to 1 is held to 0 or 100.
std::int32_t SuccessPercent(std::int32_t correct, std::int32_t questions) {
    if (questions == 0) return 0;
    double share = static_cast<double>(correct) / static_cast<double>(questions);
    double scaled = std::clamp(share * 100.0, 0.0, 100.0);
    return static_cast<std::int32_t>(std::nearbyint(scaled));
}

Colour GradeColour(std::int32_t percent) {
    if (percent >= 60) return Colour::Lime;
    if (percent >= 50) return Colour::Yellow;
    return Colour::Red;
}

}  // namespace

Verdict CheckAnswer(std::string_view typed, std::string_view expected, TestKind test) {
    std::string normalised = WithoutSpaces(typed);
    // In conversions the percent sign may be left out, but never doubled.
    if (test == TestKind::Conversion && EndsWithPercent(expected) && !EndsWithPercent(normalised)) {
        normalised.push_back('%');
    }
    if (normalised == expected) {
        return {true, "Your answer is correct!", Colour::Lime, std::string(expected)};
    }
    std::string text = "False! Correct answer is: ";
    text.append(expected);
    return {false, std::move(text), Colour::Red, std::string(expected)};
}

SeriesSummary EvaluateSeries(std::int32_t correct, std::int32_t questions) {
    std::int32_t percent = SuccessPercent(correct, questions);
    TextBuilder text;
    text << "Correct answers = " << correct << " / " << questions << "; Success = " << percent
         << "%";
    return {text.str(), GradeColour(percent), percent, correct, questions};
}

}  // namespace quindle
