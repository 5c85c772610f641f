// The system's millisecond tick count, the seed of the random source.
#pragma once

#include <cstdint>

namespace quindle {

// Milliseconds since the system started, wrapped to 32 bits like a classic
// tick counter. Two processes started in the same millisecond read the same value.
std::uint32_t TickCountMilliseconds();

}  // namespace quindle
