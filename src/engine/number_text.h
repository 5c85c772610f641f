// Building exercise texts without the locale: numbers go through std::to_chars,
// so a user's decimal or grouping settings can never leak into a question.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace quindle {

// A fixed buffer large enough for every text the engine makes. Texts are put
// together here and copied into a std::string once, so that an exercise costs
// one allocation per text at most.
class TextBuilder {
public:
    TextBuilder& operator<<(std::string_view piece) {
        std::copy(piece.begin(), piece.end(), buffer_.data() + size_);
        size_ += piece.size();
        return *this;
    }
    TextBuilder& operator<<(std::int32_t number) {
        auto result =
            std::to_chars(buffer_.data() + size_, buffer_.data() + buffer_.size(), number);
        size_ = static_cast<std::size_t>(result.ptr - buffer_.data());
        return *this;
    }
    std::string_view view() const { return {buffer_.data(), size_}; }
    std::string str() const { return std::string(view()); }

private:
    // Left uninitialised on purpose: only the written prefix is ever read, and
    // clearing the buffer would cost more than formatting the text.
    std::array<char, 96> buffer_;
    std::size_t size_ = 0;
};

}  // namespace quindle
