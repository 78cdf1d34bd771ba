/*
 * Turns the two text options of a command line into CP437 lines and, as a separate step, copies
 * them into the global Settings. TakeGraphLines sends the value of each option given through
 * Cp437Line, which walks the UTF-8 with NextCodePoint, converts one code point at a time and
 * measures the result. ApplyGraphLines is to follow a successful TakeGraphLines; reading alone
 * changes no Settings.
 */
#include "hostcmd/graph_lines.h"

#include <cstdint>

#include "core/database_file.h"
#include "core/settings.h"
#include "pc/machine/cp437.h"

namespace zemro::hostcmd {
namespace {

// Decodes one UTF-8 sequence at `i`; false for a malformed one.
bool NextCodePoint(const std::string& text, size_t& i, char32_t& cp) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
    // The caller keeps i below text.size(), since this byte is read unchecked.
    const uint8_t first = byte(i);
    int extra = 0;
    if (first < 0x80) cp = first;
    else if ((first & 0xE0) == 0xC0) cp = first & 0x1F, extra = 1;
    else if ((first & 0xF0) == 0xE0) cp = first & 0x0F, extra = 2;
    else if ((first & 0xF8) == 0xF0) cp = first & 0x07, extra = 3;
    else return false;
    // The sequence's last byte is at i + extra, so a text cut off inside a character fails here,
    // before a read past its end: for the two bytes E2 82 alone, 0 + 2 >= 2.
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += 1 + extra;
    return true;
}

// The CP437 form of one option's text, or false with `error`.
bool Cp437Line(const std::string& option, const std::string& utf8, size_t longest,
               std::string& cp437, std::string& error) {
    cp437.clear();
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        char32_t cp = 0;
        if (!NextCodePoint(utf8, i, cp)) {
            error = "--" + option + " is not UTF-8 text";
            return false;
        }
        const int b = pc::UnicodeToCp437(cp);
        // Control characters and byte 0 (which ends a line in the database) are no text.
        const size_t length = i - start;
        if (cp < 0x20 || cp == 0x7F || b < 0x20) {
            error = "--" + option + " cannot hold \"" + utf8.substr(start, length) +
                    "\" (not a printable character of code page 437)";
            return false;
        }
        cp437 += static_cast<char>(b);
    }
    while (!cp437.empty() && cp437.back() == ' ') cp437.pop_back();
    // The limit counts CP437 bytes after the trimming, so a letter of two UTF-8 bytes counts once.
    if (cp437.size() > longest) {
        error = "--" + option + " takes at most " + std::to_string(longest) + " characters";
        return false;
    }
    return true;
}

}  // namespace

bool TakeGraphLines(const CommandLine& line, GraphLines& lines, std::string& error) {
    // Texts of an earlier call are dropped first. When the credit line fails, a caption already
    // read stays in lines, so only a true result makes them complete.
    lines = {};
    const struct {
        const char* option;
        size_t longest;
        std::optional<std::string>& text;
    } fields[] = {{kCaptionOption, kCaptionLength, lines.caption},
                  {kCreditOption, kCreditLineLength, lines.credit}};
    for (const auto& field : fields) {
        if (line.values.count(field.option) == 0) continue;
        std::string cp437;
        if (!Cp437Line(field.option, line.Value(field.option), field.longest, cp437, error))
            return false;
        field.text = cp437;
    }
    return true;
}

void ApplyGraphLines(const GraphLines& lines) {
    if (lines.caption) Settings.Caption = *lines.caption;
    if (lines.credit) Settings.CreditLine = *lines.credit;
}

}  // namespace zemro::hostcmd
