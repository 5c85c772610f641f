// quindle-sample KIND NUMBERS_LIMIT PERCENT_LIMIT COUNT [SEED]
// Prints COUNT exercises, one per line: the question, a tab, the expected answer.
#include <cstdio>
#include <string>
#include <vector>

#include "arguments.h"
#include "engine/generators.h"
#include "engine/random_source.h"
#include "engine/tick_count.h"

namespace {

using quindle::sample::SampleRequest;

bool WriteAll(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// Ten million lines go out in large blocks rather than one write per line.
bool PrintExercises(const SampleRequest& request) {
    constexpr std::size_t kBlock = 1 << 16;
    std::string out;
    out.reserve(kBlock + 128);
    for (std::int32_t i = 0; i < request.count; ++i) {
        quindle::Exercise exercise = quindle::GenerateExercise(
            static_cast<quindle::TestKind>(request.kind), request.maxNumber, request.maxPercent);
        out += exercise.question;
        out += '\t';
        out += exercise.answer;
        out += '\n';
        if (out.size() >= kBlock) {
            if (!WriteAll(out)) return false;
            out.clear();
        }
    }
    return WriteAll(out) && std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto request = quindle::sample::ParseArguments(arguments);
    if (!request) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(quindle::sample::kUsage.size()),
                     quindle::sample::kUsage.data());
        return 2;
    }
    quindle::SeedRandom(request->seed ? *request->seed : quindle::TickCountMilliseconds());
    return PrintExercises(*request) ? 0 : 1;
}
