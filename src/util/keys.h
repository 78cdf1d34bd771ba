// Keys as GetKey returns them: a length (1 for an ordinary character, 2 for an extended
// or trapped key) and a code (the character, or the extended code the BIOS gives as the
// second byte of a two-character key). The names below are the only key codes the
// program uses; the values are the extended codes, not scan codes.
#pragma once

namespace zemro {

struct Key {
    int length = 0;
    int code = 0;

    bool IsChar(int c) const { return length == 1 && code == c; }
    bool IsExtended(int c) const { return length == 2 && code == c; }
    bool operator==(const Key&) const = default;
};

// Ordinary characters (length 1).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeySpace = 32;
// The character GetKey gives when its time-out passes.
inline constexpr int kKeyTimedOut = 255;

// Extended codes (length 2).
inline constexpr int kKeyShiftTab = 15;
inline constexpr int kKeyF1 = 59;
inline constexpr int kKeyF2 = 60;
inline constexpr int kKeyF3 = 61;
inline constexpr int kKeyF4 = 62;
inline constexpr int kKeyF5 = 63;
inline constexpr int kKeyF6 = 64;
inline constexpr int kKeyF7 = 65;
inline constexpr int kKeyF8 = 66;
inline constexpr int kKeyF9 = 67;
inline constexpr int kKeyF10 = 68;
inline constexpr int kKeyHome = 71;
inline constexpr int kKeyUp = 72;
inline constexpr int kKeyPgUp = 73;
inline constexpr int kKeyLeft = 75;
inline constexpr int kKeyKeypad5 = 76;
inline constexpr int kKeyRight = 77;
inline constexpr int kKeyEnd = 79;
inline constexpr int kKeyDown = 80;
inline constexpr int kKeyPgDn = 81;
inline constexpr int kKeyIns = 82;
inline constexpr int kKeyDel = 83;
inline constexpr int kKeyCtrlLeft = 115;
inline constexpr int kKeyCtrlRight = 116;
inline constexpr int kKeyCtrlEnd = 117;
inline constexpr int kKeyCtrlPgDn = 118;
inline constexpr int kKeyCtrlHome = 119;
inline constexpr int kKeyCtrlPgUp = 132;
// Trapped keys, reported by GetKey with length 2.
inline constexpr int kKeyCtrlIns = 146;
inline constexpr int kKeyCtrlDel = 147;
inline constexpr int kKeyCtrlEsc = 27;

}  // namespace zemro
