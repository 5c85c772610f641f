#include "engine/scoring.h"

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
    if (normalised == expected) return {true, "Your answer is correct!", Colour::Lime};
    std::string text = "False! Correct answer is: ";
    text.append(expected);
    return {false, std::move(text), Colour::Red};
}

SeriesSummary EvaluateSeries(std::int32_t correct, std::int32_t questions) {
    // Quotient first, then the scale: C * 100 / Q rounds differently for some
    // series (23 of 40 lands just below 57.5). Ties go to the even integer.
    double share = static_cast<double>(correct) / static_cast<double>(questions);
    double scaled = share * 100.0;
    auto percent = static_cast<std::int32_t>(std::nearbyint(scaled));
    TextBuilder text;
    text << "Correct answers = " << correct << " / " << questions << "; Success = " << percent
         << "%";
    return {text.str(), GradeColour(percent), percent};
}

}  // namespace quindle
