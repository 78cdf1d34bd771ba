// Fixed-length texts of the program-wide records: always exactly N characters (CP437
// bytes), blank-padded on the right, right-trimmed when used.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zemro {

template <std::size_t N>
struct FixedText {
    std::array<char, N> chars;

    FixedText() { chars.fill(' '); }
    FixedText(std::string_view text) { *this = text; }  // NOLINT: assigned like a string

    // Takes the first N characters of text, padding with blanks.
    FixedText& operator=(std::string_view text) {
        chars.fill(' ');
        text.copy(chars.data(), text.size() < N ? text.size() : N);
        return *this;
    }

    // All N characters, padding included.
    std::string_view Padded() const { return std::string_view(chars.data(), N); }

    // The text without its trailing blanks.
    std::string Trimmed() const {
        std::size_t length = N;
        while (length > 0 && chars[length - 1] == ' ') --length;
        return std::string(chars.data(), length);
    }

    bool Blank() const { return Trimmed().empty(); }

    bool operator==(const FixedText&) const = default;
};

}  // namespace zemro
