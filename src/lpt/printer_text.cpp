// Screen text converted into characters the printer's emulation can print.
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "lpt/printer_channel.h"

namespace zemro {
namespace {

// Arrows every emulation lacks: (code, replacement), ended by an empty replacement.
struct ArrowReplacement {
    uint8_t code;
    const char* replacement;
};
constexpr ArrowReplacement kArrowTable[] = {
    {16, ">"}, {17, "<"}, {24, "^"}, {25, "."}, {0, ""},
};

// For Epson and Other: line-drawing and dot characters as the nearest plain character.
// The groups are tested in this order, so 195 (a junction with a vertical stroke) gives
// "|" before the corner group could claim it. Each group: its codes, then its character.
struct PlainGroup {
    std::vector<uint8_t> codes;
    char replacement;
};
const PlainGroup kPlainTable[] = {
    {{205}, '='},
    {{179, 180, 181, 182, 186, 195, 197, 199, 206, 215}, '|'},
    {{191, 192, 193, 194, 196, 217, 218, 249, 250}, '-'},
};

char PlainCharacter(uint8_t code) {
    if (code >= 32 && code <= 126) return static_cast<char>(code);
    for (const PlainGroup& group : kPlainTable) {
        for (const uint8_t member : group.codes) {
            if (member == code) return group.replacement;
        }
    }
    return ' ';
}

}  // namespace

std::string PrinterText(std::string_view text) {
    std::string out(text.substr(0, text.find_last_not_of(' ') + 1));
    for (char& c : out) {
        for (const ArrowReplacement* entry = kArrowTable; *entry->replacement; ++entry) {
            if (static_cast<uint8_t>(c) == entry->code) c = *entry->replacement;
        }
    }
    if (Settings.PrinterEpson || Settings.PrinterOther) {
        for (char& c : out) c = PlainCharacter(static_cast<uint8_t>(c));
    }
    return out;
}

}  // namespace zemro
