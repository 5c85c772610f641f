// Console output of Google Benchmark plus, at the end, each measured case set
// against its floor: the same draws of the random source and nothing else.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quindle::bench {

// A case named "Floor/<case>" is the floor of every case named "<kind>/<case>".
class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintRatios() const;

private:
    std::map<std::string, double> nanoseconds_;  // per exercise, by benchmark name
    std::map<std::string, double> attempts_;     // measured attempts per exercise
    std::map<std::string, double> expected_;     // expected attempts per exercise
};

}  // namespace quindle::bench
