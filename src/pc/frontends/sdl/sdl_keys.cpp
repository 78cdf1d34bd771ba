// USB HID keyboard usages to PC scan codes, and the key-down/text pairing of the window.
#include "sdl_keys.h"

#include "pc/machine/cp437.h"

namespace pc::sdl {
namespace {

enum class Kind : uint8_t {
    Typing,   // types a character (delivered by the text event) unless Ctrl or Alt is held
    Keypad,   // a digit or the point with Num Lock (inverted by Shift), else a cursor key
    Command,  // Enter, Esc, Tab, Backspace, function and cursor keys: delivered at key-down
};

// One row per PC key: USB HID usage (keyboard page 0x07), PC scan code set 1, kind.
// The grey cursor keys and the keypad share scan codes, as on the PC.
struct KeyRow {
    uint8_t usage, scan;
    Kind kind;
};
// clang-format off
constexpr KeyRow kKeys[] = {
    {0x04, 30, Kind::Typing}, {0x05, 48, Kind::Typing}, {0x06, 46, Kind::Typing},  // a b c
    {0x07, 32, Kind::Typing}, {0x08, 18, Kind::Typing}, {0x09, 33, Kind::Typing},  // d e f
    {0x0A, 34, Kind::Typing}, {0x0B, 35, Kind::Typing}, {0x0C, 23, Kind::Typing},  // g h i
    {0x0D, 36, Kind::Typing}, {0x0E, 37, Kind::Typing}, {0x0F, 38, Kind::Typing},  // j k l
    {0x10, 50, Kind::Typing}, {0x11, 49, Kind::Typing}, {0x12, 24, Kind::Typing},  // m n o
    {0x13, 25, Kind::Typing}, {0x14, 16, Kind::Typing}, {0x15, 19, Kind::Typing},  // p q r
    {0x16, 31, Kind::Typing}, {0x17, 20, Kind::Typing}, {0x18, 22, Kind::Typing},  // s t u
    {0x19, 47, Kind::Typing}, {0x1A, 17, Kind::Typing}, {0x1B, 45, Kind::Typing},  // v w x
    {0x1C, 21, Kind::Typing}, {0x1D, 44, Kind::Typing},                            // y z
    {0x1E, 2, Kind::Typing},  {0x1F, 3, Kind::Typing},  {0x20, 4, Kind::Typing},   // 1 2 3
    {0x21, 5, Kind::Typing},  {0x22, 6, Kind::Typing},  {0x23, 7, Kind::Typing},   // 4 5 6
    {0x24, 8, Kind::Typing},  {0x25, 9, Kind::Typing},  {0x26, 10, Kind::Typing},  // 7 8 9
    {0x27, 11, Kind::Typing},                                                      // 0
    {0x28, 28, Kind::Command}, {0x29, 1, Kind::Command},                   // Enter Esc
    {0x2A, 14, Kind::Command}, {0x2B, 15, Kind::Command},                  // Backspace Tab
    {0x2C, 57, Kind::Typing},                                              // Space
    {0x2D, 12, Kind::Typing}, {0x2E, 13, Kind::Typing}, {0x2F, 26, Kind::Typing},  // - = [
    {0x30, 27, Kind::Typing}, {0x31, 43, Kind::Typing}, {0x32, 43, Kind::Typing},  // ] \ #
    {0x33, 39, Kind::Typing}, {0x34, 40, Kind::Typing}, {0x35, 41, Kind::Typing},  // ; ' `
    {0x36, 51, Kind::Typing}, {0x37, 52, Kind::Typing}, {0x38, 53, Kind::Typing},  // , . /
    {0x64, 86, Kind::Typing},                                              // ISO <> key
    {0x3A, 59, Kind::Command}, {0x3B, 60, Kind::Command}, {0x3C, 61, Kind::Command},  // F1..
    {0x3D, 62, Kind::Command}, {0x3E, 63, Kind::Command}, {0x3F, 64, Kind::Command},
    {0x40, 65, Kind::Command}, {0x41, 66, Kind::Command}, {0x42, 67, Kind::Command},
    {0x43, 68, Kind::Command}, {0x44, 87, Kind::Command}, {0x45, 88, Kind::Command},  // ..F12
    // Ins Home PgUp, Del End PgDn
    {0x49, 82, Kind::Command}, {0x4A, 71, Kind::Command}, {0x4B, 73, Kind::Command},
    {0x4C, 83, Kind::Command}, {0x4D, 79, Kind::Command}, {0x4E, 81, Kind::Command},
    {0x4F, 77, Kind::Command}, {0x50, 75, Kind::Command},                  // Right Left
    {0x51, 80, Kind::Command}, {0x52, 72, Kind::Command},                  // Down Up
    {0x54, 53, Kind::Typing}, {0x55, 55, Kind::Typing},                    // keypad / *
    {0x56, 74, Kind::Typing}, {0x57, 78, Kind::Typing},                    // keypad - +
    {0x58, 28, Kind::Command},                                             // keypad Enter
    {0x59, 79, Kind::Keypad}, {0x5A, 80, Kind::Keypad}, {0x5B, 81, Kind::Keypad},  // 1 2 3
    {0x5C, 75, Kind::Keypad}, {0x5D, 76, Kind::Keypad}, {0x5E, 77, Kind::Keypad},  // 4 5 6
    {0x5F, 71, Kind::Keypad}, {0x60, 72, Kind::Keypad}, {0x61, 73, Kind::Keypad},  // 7 8 9
    {0x62, 82, Kind::Keypad}, {0x63, 83, Kind::Keypad},                    // keypad 0 .
};
// clang-format on

const KeyRow* FindKey(int usage) {
    for (const KeyRow& row : kKeys) {
        if (row.usage == usage) return &row;
    }
    return nullptr;
}

// The character a key held with Ctrl hands to the BIOS: letters become their control
// codes there; the bracket keys give ESC, FS and GS here, as on the PC.
uint8_t CtrlCharacter(char32_t c) {
    if (c == '[' || c == '\\' || c == ']') return static_cast<uint8_t>(c & 0x1F);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return static_cast<uint8_t>(c);
    return 0;
}

// Decodes one UTF-8 sequence at `pos`, advancing it; U+FFFD for a malformed one.
char32_t NextCodePoint(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(pos++);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (pos >= s.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(pos++) & 0x3F);
    }
    return cp;
}

bool SameLetter(char32_t a, char32_t b) {
    const auto lower = [](char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return lower(a) == lower(b);
}

}  // namespace

uint8_t ScanOfUsage(int usage) {
    const KeyRow* row = FindKey(usage);
    return row ? row->scan : 0;
}

std::optional<KeyEvent> KeyTranslator::KeyDown(const KeyPress& key) {
    pendingScan_ = 0;
    pendingAltGrKey_ = 0;
    suppressText_ = false;
    const KeyRow* row = FindKey(key.usage);
    if (!row) return std::nullopt;

    const bool shifted = key.shift & (kShiftLeft | kShiftRight);
    const bool ctrlOrAlt = key.shift & (kCtrl | kAlt);
    Kind kind = row->kind;
    if (kind == Kind::Keypad) kind = key.numLock != shifted ? Kind::Typing : Kind::Command;

    if (kind == Kind::Typing && !ctrlOrAlt) {
        pendingScan_ = row->scan;
        pendingShift_ = key.shift;
        if (key.altGr) pendingAltGrKey_ = key.character;
        return std::nullopt;
    }
    if (kind == Kind::Command) {
        // Right Alt is Alt for the keys that type nothing.
        const uint8_t shift = key.altGr ? key.shift | kAlt : key.shift;
        return BiosKey(row->scan, shift, 0);
    }
    // A typing key with Ctrl or Alt: the BIOS gives a control code or an extended code;
    // any text the window sends for it is not typed.
    suppressText_ = true;
    const bool alt = key.shift & kAlt;
    return BiosKey(row->scan, key.shift, alt ? 0 : CtrlCharacter(key.character));
}

std::vector<KeyEvent> KeyTranslator::Text(std::string_view utf8) {
    std::vector<KeyEvent> events;
    if (suppressText_) {
        suppressText_ = false;
        return events;
    }
    size_t pos = 0;
    bool first = true;
    while (pos < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, pos);
        // AltGr with a key that types its plain character here (a layout without a
        // third level): the user meant Alt.
        if (first && pendingAltGrKey_ && SameLetter(cp, pendingAltGrKey_)) {
            events.push_back(BiosKey(pendingScan_, pendingShift_ | kAlt, 0));
        } else if (const int b = UnicodeToCp437(cp); b > 0) {
            events.push_back(BiosKey(first ? pendingScan_ : 0, first ? pendingShift_ : 0,
                                     static_cast<uint8_t>(b)));
        }
        first = false;
    }
    pendingScan_ = 0;
    pendingAltGrKey_ = 0;
    return events;
}

}  // namespace pc::sdl
