// Finding the string and character literals that write a byte 0x80..0xFF as a numeric
// escape ('\xC4', "\304"): such text is written readably in UTF-8 and converted, and a
// single such character comes from the named characters of pc/cp437.h.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "source_scan.h"

namespace zemro {

namespace byte_escapes {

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
        const int digit = std::isdigit(c)    ? c - '0'
                          : std::isxdigit(c) ? std::tolower(c) - 'a' + 10
                                             : 99;
        if (digit >= (hex ? 16 : 8)) break;
        if (value <= 0xFFFF) value = value * (hex ? 16 : 8) + digit;
    }
    return value;
}

// True when the literal text[begin, end) holds an escape of a byte 0x80..0xFF.
inline bool HoldsByteEscape(const std::string& text, std::size_t begin, std::size_t end) {
    bool escaped = false;
    for (std::size_t i = begin + 1; i + 1 < end;) {
        if (text[i] != '\\') {
            ++i;
            continue;
        }
        const long value = TakeEscape(text, i);
        escaped = escaped || (value >= 0x80 && value <= 0xFF);
    }
    return escaped;
}

}  // namespace byte_escapes

// The literals of one file's text (file: its path relative to src/) that hold such an
// escape, each as "file:line: the literal". Comments, raw strings and digit separators
// are passed over.
inline std::vector<std::string> ByteEscapeFaults(const std::string& file, const std::string& text) {
    std::vector<std::string> faults;
    source_scan::Walk(text,
                      [&](int line, std::size_t begin, std::size_t end) {
                          if (byte_escapes::HoldsByteEscape(text, begin, end))
                              faults.push_back(file + ":" + std::to_string(line) + ": " +
                                               text.substr(begin, end - begin));
                      },
                      {});
    return faults;
}

}  // namespace zemro
