// What the BIOS delivers for a physical key and shift state: a character or an
// extended code.
#include <array>
#include <cstdint>

#include "pc/machine/keyboard.h"

namespace pc {
namespace {

// Keys whose combinations give extended codes. One row per key:
//   scan, code alone, code with Shift, code with Ctrl, code with Alt.
// 0 means that state gives no extended code: the key types its character instead
// (Tab 9, Enter 13 or Ctrl+Enter 10, Backspace 8 or Ctrl+Backspace 127, Esc 27).
struct ExtendedKey {
    uint8_t scan, plain, shift, ctrl, alt;
};
// clang-format off
constexpr ExtendedKey kExtendedKeys[] = {
    {kScanEsc, 0, 0, 0, 1},
    {kScanBackspace, 0, 0, 0, 14},
    {kScanTab, 0, 15, 148, 165},
    {kScanEnter, 0, 0, 0, 28},
    {59, 59, 84, 94, 104},  {60, 60, 85, 95, 105},  {61, 61, 86, 96, 106},   // F1..F3
    {62, 62, 87, 97, 107},  {63, 63, 88, 98, 108},  {64, 64, 89, 99, 109},   // F4..F6
    {65, 65, 90, 100, 110}, {66, 66, 91, 101, 111}, {67, 67, 92, 102, 112},  // F7..F9
    {68, 68, 93, 103, 113},                                                  // F10
    {kScanF11, 133, 135, 137, 139},
    {kScanF12, 134, 136, 138, 140},
    {kScanHome, 71, 71, 119, 151},
    {kScanUp, 72, 72, 141, 152},
    {kScanPgUp, 73, 73, 132, 153},
    {kScanLeft, 75, 75, 115, 155},
    {kScanKeypad5, 76, 76, 143, 0},
    {kScanRight, 77, 77, 116, 157},
    {kScanEnd, 79, 79, 117, 159},
    {kScanDown, 80, 80, 145, 160},
    {kScanPgDn, 81, 81, 118, 161},
    {kScanIns, 82, 82, 146, 162},
    {kScanDel, 83, 83, 147, 163},
};
// clang-format on

// Scan codes of the US layout's typing keys, for events that name only the character.
// Each string holds the unshifted characters of consecutive scan codes from `first`.
struct ScanRow {
    uint8_t first;
    const char* keys;
};
constexpr ScanRow kScanRows[] = {
    {2, "1234567890-="},
    {16, "qwertyuiop[]"},
    {30, "asdfghjkl;'`"},
    {43, "\\zxcvbnm,./"},
};

// Keys that always type a character, as (scan, character).
struct TypingKey {
    uint8_t scan, ascii;
};
constexpr TypingKey kTypingKeys[] = {
    {kScanEsc, 27}, {kScanBackspace, 8}, {kScanTab, 9}, {kScanEnter, 13}, {kScanSpace, ' '},
};

uint8_t CharacterOfKey(uint8_t scan) {
    for (const TypingKey& key : kTypingKeys) {
        if (key.scan == scan) return key.ascii;
    }
    return 0;
}

uint8_t ScanOfCharacter(uint8_t ascii) {
    for (const TypingKey& key : kTypingKeys) {
        if (key.ascii == ascii) return key.scan;
    }
    if (ascii >= 'A' && ascii <= 'Z') ascii = static_cast<uint8_t>(ascii - 'A' + 'a');
    for (const ScanRow& row : kScanRows) {
        for (int i = 0; row.keys[i]; ++i) {
            if (static_cast<uint8_t>(row.keys[i]) == ascii)
                return static_cast<uint8_t>(row.first + i);
        }
    }
    return 0;
}

bool IsLetter(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Alt with a typing key: the digit row gives 120..131, the letter rows their scan code.
uint8_t AltTypingCode(uint8_t scan) {
    if (scan >= 2 && scan <= 13) return static_cast<uint8_t>(scan + 118);
    if (scan >= 16 && scan <= 53 && scan != 29 && scan != 42) return scan;  // not Ctrl, Shift
    return 0;
}

}  // namespace

KeyEvent BiosKey(uint8_t scan, uint8_t shift, uint8_t ascii) {
    if (scan == 0) scan = ScanOfCharacter(ascii);
    if (ascii == 0) ascii = CharacterOfKey(scan);
    KeyEvent key;
    key.scan = scan;
    key.shift = shift;

    const bool alt = shift & kAlt;
    const bool ctrl = !alt && (shift & kCtrl);
    const bool shifted = !alt && !ctrl && (shift & (kShiftLeft | kShiftRight));

    for (const ExtendedKey& row : kExtendedKeys) {
        if (row.scan != scan) continue;
        const uint8_t code = alt ? row.alt : ctrl ? row.ctrl : shifted ? row.shift : row.plain;
        // A cursor-pad key that typed a character did so with Num Lock: the digit wins.
        const bool numLockDigit =
            scan >= kScanHome && scan <= kScanDel && ascii >= 32 && ascii < 127 && !alt && !ctrl;
        if (code != 0 && !numLockDigit) {
            key.code = code;
            return key;
        }
        break;
    }
    if (alt) {
        key.code = AltTypingCode(scan);
        if (key.code != 0) return key;
    }
    if (ctrl && IsLetter(ascii)) ascii &= 0x1F;
    if (ctrl && scan == kScanEnter) ascii = 10;
    if (ctrl && scan == kScanBackspace) ascii = 127;
    key.ascii = ascii;
    return key;
}

}  // namespace pc
