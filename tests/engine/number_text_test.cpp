// The text builder behind every question, answer and summary line.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace quindle {
namespace {

using Piece = std::variant<std::string, std::int32_t>;

struct TextCase {
    const char* name;
    std::vector<Piece> pieces;
};

// What the pieces read when joined without any bound, cut to the capacity.
std::string Expected(const std::vector<Piece>& pieces) {
    std::string text;
    for (const Piece& piece : pieces) {
        if (const auto* word = std::get_if<std::string>(&piece)) {
            text += *word;
        } else {
            text += std::to_string(std::get<std::int32_t>(piece));
        }
    }
    return text.substr(0, TextBuilder::kCapacity);
}

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class TextBuilderTable : public testing::TestWithParam<TextCase> {};

// An overlong text is cut at the capacity, never written past it (the
// sanitizer build would report a write beyond the builder).
TEST_P(TextBuilderTable, WritesThePiecesUpToItsCapacity) {
    const TextCase& c = GetParam();
    TextBuilder builder;
    for (const Piece& piece : c.pieces) {
        std::visit([&builder](const auto& value) { builder << value; }, piece);
    }
    EXPECT_EQ(std::string(builder.view()), Expected(c.pieces));
    EXPECT_EQ(builder.str(), Expected(c.pieces));
    EXPECT_LE(builder.view().size(), TextBuilder::kCapacity);
}

const std::string kFull(TextBuilder::kCapacity, 'x');
const std::string kAllButThree(TextBuilder::kCapacity - 3, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBuilderTable,
    testing::Values(TextCase{"Question", {std::string("Calculate "), 5, std::string("% of "), 60}},
                    TextCase{"ExtremeNumbers",
                             {INT32_MIN, std::string(" "), INT32_MAX, std::string(" "), 0}},
                    TextCase{"ExactlyFull", {kFull}},
                    TextCase{"OnePieceTooLong", {kFull + "overflow"}},
                    TextCase{"PieceAfterFull", {kFull, std::string("more")}},
                    TextCase{"NumberAfterFull", {kFull, 12345}},
                    TextCase{"NumberCutNearTheEnd", {kAllButThree, 1234567}},
                    TextCase{"NegativeNumberCutNearTheEnd", {kAllButThree, -98765}},
                    TextCase{"NumberFillsTheEnd", {kAllButThree, 123}},
                    TextCase{"ManyNumbers", {std::vector<Piece>(40, Piece{INT32_MIN})}}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
