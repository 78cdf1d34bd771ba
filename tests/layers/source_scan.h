// Walking a C++ file's text as code, comments and literals, for the checks that look at
// one of them: comments are passed over, raw strings and digit separators are not taken
// for literals.
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace zemro::source_scan {

inline bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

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

// The position past the literal whose opening quote is at text[at]: its closing quote,
// or the end of its line.
inline std::size_t PastLiteral(const std::string& text, std::size_t at) {
    const char quote = text[at];
    std::size_t i = at + 1;
    while (i < text.size() && text[i] != quote && text[i] != '\n')
        i += text[i] == '\\' && i + 1 < text.size() ? 2 : 1;
    return i < text.size() && text[i] == quote ? i + 1 : i;
}

// What the walk hands over: a piece of the text and the line it starts on.
using Piece = std::function<void(int line, std::size_t begin, std::size_t end)>;

// Hands each string or character literal (quotes included) to `literal` and each run of
// code between comments and literals to `code`; raw strings are neither.
inline void Walk(const std::string& text, const Piece& literal, const Piece& code) {
    int line = 1;
    int codeLine = 1;
    std::size_t codeBegin = 0;
    const auto endCode = [&](std::size_t at) {
        if (code && at > codeBegin) code(codeLine, codeBegin, at);
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i + 1;
        bool other = true;  // i starts a comment, a literal or a raw string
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
                next = PastLiteral(text, i);
                endCode(i);
                if (literal) literal(line, i, next);
                codeBegin = next;
                other = false;
            } else {
                other = false;  // a digit separator belongs to the code
            }
        } else {
            other = false;
        }
        if (other) {
            endCode(i);
            codeBegin = next;
        }
        line += static_cast<int>(std::count(text.begin() + i, text.begin() + next, '\n'));
        if (codeBegin == next) codeLine = line;
        i = next;
    }
    endCode(text.size());
}

}  // namespace zemro::source_scan
