// The one process-wide random source shared by all generators.
#pragma once

#include <cstdint>

namespace quindle {

// Sets the state of the source; the same seed always gives the same sequence.
void SeedRandom(std::uint32_t seed);

// Returns each integer from 0 to n - 1 with equal probability (no modulo bias).
// Requires n >= 1.
std::int32_t RandomInt(std::int32_t n);

}  // namespace quindle
