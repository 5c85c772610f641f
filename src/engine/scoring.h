// Judging typed answers and scoring a series.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/types.h"

namespace quindle {

// Judges `typed` against `expected` for the given test: spaces are removed and,
// in the conversion test, a missing "%" is supplied when a percentage is
// expected; then the texts must be equal byte for byte. The verdict carries
// `expected` as given, whatever the outcome.
Verdict CheckAnswer(std::string_view typed, std::string_view expected, TestKind test);

// Scores `correct` out of `questions` (questions >= 1, 0 <= correct <= questions).
// Outside that range the result is still defined: 0 questions give 0% on red,
// and the percentage is held within 0 to 100. The summary carries both counts
// as given, in range or not.
SeriesSummary EvaluateSeries(std::int32_t correct, std::int32_t questions);

}  // namespace quindle
