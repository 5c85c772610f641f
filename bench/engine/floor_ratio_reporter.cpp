/*
 * Gathers the time and attempt counters of each finished benchmark run, then prints each case
 * beside its floor with the ratio of the two times. Results arrive through ReportRuns and are kept
 * in maps keyed by benchmark name, so PrintRatios has to be called after the benchmarks have run.
 * Times are brought to nanoseconds first, which lets cases reported in different units be
 * compared.
 */
#include "floor_ratio_reporter.h"

#include <cstdio>

namespace quindle::bench {
namespace {

double ToNanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value;
        case benchmark::kMicrosecond:
            return value * 1e3;
        case benchmark::kMillisecond:
            return value * 1e6;
        case benchmark::kSecond:
            return value * 1e9;
    }
    return value;
}

double CounterOr(const benchmark::UserCounters& counters, const char* name, double fallback) {
    auto found = counters.find(name);
    return found == counters.end() ? fallback : found->second.value;
}

}  // namespace

void FloorRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // The run name carries no aggregate suffix, so repetitions and their "min" and "mean" rows
        // share one key.
        std::string name = run.run_name.str();
        bool single = run.run_type == Run::RT_Iteration;
        // The fastest repetition is the one least disturbed by other work on
        // the machine; attempts are averaged over all of them.
        if (single || run.aggregate_name == "min") {
            double nanoseconds = ToNanoseconds(run.GetAdjustedRealTime(), run.time_unit);
            auto [it, inserted] = nanoseconds_.emplace(name, nanoseconds);
            if (!inserted && nanoseconds < it->second) it->second = nanoseconds;
        }
        if (single || run.aggregate_name == "mean") {
            // A missing counter is stored as 0, as for the generator cases' attempts, so the key
            // exists for at() in PrintRatios, which throws on an absent one.
            attempts_[name] = CounterOr(run.counters, "attempts", 0.0);
            expected_[name] = CounterOr(run.counters, "expected", 0.0);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

void FloorRatioReporter::PrintRatios() const {
    std::printf("\n%-32s %9s %9s %11s %10s %7s\n", "case", "attempts", "expected", "ns/exercise",
                "floor ns", "ratio");
    for (const auto& [name, nanoseconds] : nanoseconds_) {
        std::size_t slash = name.find('/');
        if (slash == std::string::npos || name.starts_with("Floor/")) continue;
        // The suffix keeps its slash: "Branch/CalcSmall100" looks up "Floor/CalcSmall100".
        auto floor = nanoseconds_.find("Floor" + name.substr(slash));
        if (floor == nanoseconds_.end()) continue;
        // The generators do not expose their attempts; the floor replays the same
        // branch choices and counts them.
        const std::string& floorName = floor->first;
        std::printf("%-32s %9.2f %9.1f %11.1f %10.1f %7.2f\n", name.c_str(),
                    attempts_.at(floorName), expected_.at(name), nanoseconds, floor->second,
                    nanoseconds / floor->second);
    }
}

}  // namespace quindle::bench
