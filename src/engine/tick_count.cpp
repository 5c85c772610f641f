#include "engine/tick_count.h"

#include <time.h>

namespace quindle {

std::uint32_t TickCountMilliseconds() {
    timespec now{};
#ifdef CLOCK_BOOTTIME
    // Counts through suspend, as a tick count since start-up does.
    clock_gettime(CLOCK_BOOTTIME, &now);
#else
    clock_gettime(CLOCK_MONOTONIC, &now);
#endif
    auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                        static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(milliseconds);
}

}  // namespace quindle
