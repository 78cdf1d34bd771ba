// Finding the string and character literals that write a byte 0x80..0xFF as a numeric
// escape ('\xC4', "\304"): such text is written readably in UTF-8 and converted, and a
// single such character comes from the named characters of pc/cp437.h.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace zemro {

namespace byte_escapes {

inline bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifier or number that ends just before text[at]: "u8R" before u8R"(...)", "1"
// before the digit separator of 1'000.
inline std::string WordBefore(const std::string& text, std::size_t at) {
    std::size_t from = at;
    while (from > 0 && IsWordCharacter(text[from - 1])) --from;
    return text.substr(from, at - from);
}

// The position just past the next `close` from text[at], or the end of the text.
inline std::size_t PastNext(const std::string& text, std::size_t at, const std::string& close) {
    const std::size_t found = text.find(close, at);
    return found == std::string::npos ? text.size() : found + close.size();
}

// The value of the escape whose backslash is at text[at] (before the last character),
// or -1 when it is not numeric; values above 0xFFFF stop growing. Moves `at` past it.
inline long TakeEscape(const std::string& text, std::size_t& at) {
    const char kind = text[at + 1];
    const bool hex = kind == 'x';
    if (!hex && (kind < '0' || kind > '7')) {
        at += 2;
        return -1;
    }
    at += hex ? 2 : 1;
    long value = 0;
    for (int digits = 0; at < text.size() && (hex || digits < 3); ++at, ++digits) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const int digit = std::isdigit(c) ? c - '0' : std::isxdigit(c) ? std::tolower(c) - 'a' + 10 : 99;
        if (digit >= (hex ? 16 : 8)) break;
        if (value <= 0xFFFF) value = value * (hex ? 16 : 8) + digit;
    }
    return value;
}

// The position past the literal whose opening quote is at text[at] (its closing quote,
// or the end of its line); sets `escaped` when it holds an escape of a byte 0x80..0xFF.
inline std::size_t PastLiteral(const std::string& text, std::size_t at, bool& escaped) {
    const char quote = text[at];
    std::size_t i = at + 1;
    while (i < text.size() && text[i] != quote && text[i] != '\n') {
        if (text[i] != '\\' || i + 1 == text.size()) {
            ++i;
            continue;
        }
        const long value = TakeEscape(text, i);
        escaped = escaped || (value >= 0x80 && value <= 0xFF);
    }
    return i < text.size() && text[i] == quote ? i + 1 : i;
}

}  // namespace byte_escapes

// The literals of one file's text (file: its path relative to src/) that hold such an
// escape, each as "file:line: the literal". Comments, raw strings and digit separators
// are passed over.
inline std::vector<std::string> ByteEscapeFaults(const std::string& file, const std::string& text) {
    using namespace byte_escapes;
    std::vector<std::string> faults;
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i + 1;
        if (text.compare(i, 2, "//") == 0) {
            next = std::min(text.find('\n', i), text.size());
        } else if (text.compare(i, 2, "/*") == 0) {
            next = PastNext(text, i + 2, "*/");
        } else if (text[i] == '"' || text[i] == '\'') {
            const std::string before = WordBefore(text, i);
            if (text[i] == '"' && !before.empty() && before.back() == 'R') {
                const std::size_t open = std::min(text.find('(', i), text.size());
                next = PastNext(text, open, ")" + text.substr(i + 1, open - i - 1) + "\"");
            } else if (before.empty() || !std::isdigit(static_cast<unsigned char>(before[0]))) {
                bool escaped = false;
                next = PastLiteral(text, i, escaped);
                if (escaped) faults.push_back(file + ":" + std::to_string(line) + ": " + text.substr(i, next - i));
            }
        }
        line += static_cast<int>(std::count(text.begin() + i, text.begin() + next, '\n'));
        i = next;
    }
    return faults;
}

}  // namespace zemro
