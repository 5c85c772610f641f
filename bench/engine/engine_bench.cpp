// Time per exercise of every generator branch and of the generators as the
// window calls them, each beside its floor: the raw RandomInt draws of the
// same number of attempts, with nothing else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draws.h"
#include "engine/generators.h"
#include "engine/random_source.h"
#include "engine/rules.h"
#include "floor_ratio_reporter.h"
#include "outcome_counts.h"

namespace quindle::bench {
namespace {

using Kind = TestKind;
namespace counts = test_support::outcome_counts;

struct Case {
    std::string name;
    Kind kind;
    std::int32_t maxNumber;
    std::int32_t maxPercent;
    int branch;       // 0 small, 1 large, -1 both as the generator picks them
    double expected;  // expected attempts per exercise
};

// One exercise's worth of work: which branch it used and how many attempts it took.
struct Shape {
    bool large;
    std::int32_t attempts;
};

Shape DrawBranch(const Case& c, bool large) {
    switch (c.kind) {
        case Kind::Calculation:
            return {large, DrawCalculation(c.maxNumber, c.maxPercent, large).attempts};
        case Kind::Operation:
            return {large, DrawOperation(c.maxNumber, c.maxPercent, large).attempts};
        case Kind::Conversion:
            break;
    }
    std::int32_t attempts = DrawConversion().attempts;
    benchmark::DoNotOptimize(RandomInt(2));  // the direction, drawn after acceptance
    return {false, attempts};
}

// The generator's draws for one exercise in a fixed branch, without its text.
Shape BranchExercise(const Case& c) {
    if (c.kind == Kind::Conversion) return DrawBranch(c, false);
    benchmark::DoNotOptimize(RandomInt(5));  // R, drawn although the branch is fixed
    return DrawBranch(c, c.branch == 1);
}

// The real generator as the engine hands out its exercises: calculations and
// operations as new texts, a conversion as a reference to one of its prepared
// exercises. The attempts are not visible through it, so the counter comes
// from the floor's replay of the same branch choice.
void GeneratorExercise(const Case& c) {
    if (c.kind == Kind::Conversion) {
        benchmark::DoNotOptimize(&ConversionQuestion());
        return;
    }
    benchmark::DoNotOptimize(GenerateExercise(c.kind, c.maxNumber, c.maxPercent));
}

// Shapes of many exercises, made as the case makes them, for the floor to replay.
std::vector<Shape> SampleShapes(const Case& c) {
    SeedRandom(99);
    std::vector<Shape> shapes(1 << 16);
    for (Shape& shape : shapes) {
        if (c.kind == Kind::Conversion || c.branch >= 0) {
            shape = BranchExercise(c);
        } else {
            shape = DrawBranch(c, UsesLargePercentages(RandomInt(5), c.maxPercent));
        }
    }
    return shapes;
}

// The floor: only the draws that the exercise of `shape` makes, with the same bounds.
void FloorDraws(const Case& c, const Shape& shape) {
    if (c.kind == Kind::Conversion) {
        for (std::int32_t i = 0; i < shape.attempts; ++i) benchmark::DoNotOptimize(RandomInt(99));
        benchmark::DoNotOptimize(RandomInt(2));
        return;
    }
    std::int32_t percentBound = shape.large ? LargePercentCount(c.maxPercent) : 100;
    benchmark::DoNotOptimize(RandomInt(5));
    for (std::int32_t i = 0; i < shape.attempts; ++i) {
        benchmark::DoNotOptimize(RandomInt(c.maxNumber));
        benchmark::DoNotOptimize(RandomInt(percentBound));
        if (c.kind == Kind::Operation) benchmark::DoNotOptimize(RandomInt(2));
    }
}

void SetCounters(benchmark::State& state, double attempts, double expected) {
    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
    state.counters["expected"] = expected;
}

void RunBranch(benchmark::State& state, const Case& c) {
    SeedRandom(1);
    double attempts = 0;
    for (auto _ : state) attempts += BranchExercise(c).attempts;
    SetCounters(state, attempts, c.expected);
}

void RunGenerator(benchmark::State& state, const Case& c) {
    SeedRandom(1);
    for (auto _ : state) GeneratorExercise(c);
    state.counters["expected"] = c.expected;
}

void RunFloor(benchmark::State& state, const Case& c) {
    std::vector<Shape> shapes = SampleShapes(c);
    SeedRandom(1);
    std::size_t next = 0;
    double attempts = 0;
    for (auto _ : state) {
        const Shape& shape = shapes[next++ & (shapes.size() - 1)];
        FloorDraws(c, shape);
        attempts += shape.attempts;
    }
    SetCounters(state, attempts, c.expected);
}

// Attempts per exercise: the attempt space of a branch over its acceptable outcomes.
double Expected(double space, double acceptable) {
    return space / acceptable;
}

std::vector<Case> BranchCases() {
    return {
        {"CalcSmall1000", Kind::Calculation, 1000, 400, 0,
         Expected(1000 * 100, counts::kCalculationSmall1000)},
        {"CalcSmall100", Kind::Calculation, 100, 400, 0,
         Expected(100 * 100, counts::kCalculationSmall100)},
        {"CalcLarge1000", Kind::Calculation, 1000, 400, 1,
         Expected(1000 * 12, counts::kCalculationLarge1000)},
        {"CalcLarge100", Kind::Calculation, 100, 400, 1,
         Expected(100 * 12, counts::kCalculationLarge100)},
        {"OperSmall1000", Kind::Operation, 1000, 400, 0,
         Expected(1000 * 100 * 2, counts::kOperationSmall1000)},
        {"OperSmall100", Kind::Operation, 100, 400, 0,
         Expected(100 * 100 * 2, counts::kOperationSmall100)},
        {"OperLarge1000", Kind::Operation, 1000, 400, 1,
         Expected(1000 * 12 * 2, counts::kAdditionLarge1000)},
        {"OperLarge100", Kind::Operation, 100, 400, 1,
         Expected(100 * 12 * 2, counts::kAdditionLarge100)},
        {"Conversion", Kind::Conversion, 0, 0, 0, Expected(99, counts::kConversionPercentages)},
    };
}

// The generators under the four settings: a fifth of the calls in the large
// branch when percentages go up to 400.
std::vector<Case> GeneratorCases() {
    std::vector<Case> cases;
    for (const Case& small : BranchCases()) {
        if (small.kind == Kind::Conversion) {
            cases.push_back({"Generator_Conversion", Kind::Conversion, 0, 0, -1, small.expected});
            continue;
        }
        if (small.branch != 0) continue;
        double large = 0;
        for (const Case& other : BranchCases()) {
            if (other.kind == small.kind && other.maxNumber == small.maxNumber &&
                other.branch == 1) {
                large = other.expected;
            }
        }
        std::string base = std::string(small.kind == Kind::Calculation ? "Calc" : "Oper") + "_" +
                           std::to_string(small.maxNumber);
        cases.push_back({"Generator_" + base + "_400", small.kind, small.maxNumber, 400, -1,
                         0.8 * small.expected + 0.2 * large});
        cases.push_back(
            {"Generator_" + base + "_100", small.kind, small.maxNumber, 100, -1, small.expected});
    }
    return cases;
}

double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

template <typename Run>
void Register(const std::string& name, Run run, const Case& c) {
    benchmark::RegisterBenchmark(name.c_str(), run, c)->ComputeStatistics("min", Fastest);
}

// Each case is followed at once by its floor, so both see the same machine load.
void RegisterAll() {
    for (const Case& c : BranchCases()) {
        Register("Branch/" + c.name, RunBranch, c);
        Register("Floor/" + c.name, RunFloor, c);
    }
    for (const Case& c : GeneratorCases()) {
        Register("Generator/" + c.name, RunGenerator, c);
        Register("Floor/" + c.name, RunFloor, c);
    }
}

}  // namespace
}  // namespace quindle::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quindle::bench::RegisterAll();
    quindle::bench::FloorRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
