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
// one allocation per text at most. A text longer than the buffer is cut at its
// capacity rather than written past it; the longest the engine makes, a
// summary line of three 11-character numbers, takes 67 characters.
class TextBuilder {
public:
    static constexpr std::size_t kCapacity = 96;

    TextBuilder& operator<<(std::string_view piece) {
        std::size_t taken = std::min(piece.size(), kCapacity - size_);
        std::copy_n(piece.data(), taken, buffer_.data() + size_);
        size_ += taken;
        return *this;
    }
    TextBuilder& operator<<(std::int32_t number) {
        // Formatted in place while there is room for the longest number; near
        // the end through a scratch buffer, so that it is cut like any piece.
        if (kCapacity - size_ >= kLongestNumber) {
            auto result = std::to_chars(buffer_.data() + size_, buffer_.data() + kCapacity, number);
            size_ = static_cast<std::size_t>(result.ptr - buffer_.data());
            return *this;
        }
        std::array<char, kLongestNumber> digits;
        auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        return *this << std::string_view(digits.data(),
                                         static_cast<std::size_t>(result.ptr - digits.data()));
    }
    std::string_view view() const { return {buffer_.data(), size_}; }
    std::string str() const { return std::string(view()); }

private:
    static constexpr std::size_t kLongestNumber = 11;  // "-2147483648"

    // Left uninitialised on purpose: only the written prefix is ever read, and
    // clearing the buffer would cost more than formatting the text.
    std::array<char, kCapacity> buffer_;
    std::size_t size_ = 0;
};

}  // namespace quindle
