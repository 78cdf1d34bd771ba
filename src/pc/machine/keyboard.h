// PC keyboard: BIOS-like key events, type-ahead buffer, extended keys and trap keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pc {

// Shift-state bits, as the BIOS keeps them.
enum ShiftBits : uint8_t {
    kShiftRight = 0x01,
    kShiftLeft = 0x02,
    kCtrl = 0x04,
    kAlt = 0x08,
};

// Hardware scan codes (set 1) of the keys the programs use.
// clang-format off
enum Scan : uint8_t {
    kScanEsc = 1, kScanBackspace = 14, kScanTab = 15, kScanEnter = 28, kScanSpace = 57,
    kScanF1 = 59, kScanF10 = 68, kScanHome = 71, kScanUp = 72, kScanPgUp = 73,
    kScanLeft = 75, kScanKeypad5 = 76, kScanRight = 77, kScanEnd = 79, kScanDown = 80,
    kScanPgDn = 81, kScanIns = 82, kScanDel = 83, kScanF11 = 87, kScanF12 = 88,
};
// clang-format on

// One key press as the BIOS delivers it. ascii is 0 for an extended key, whose
// extended code (the second byte of the era's two-character key string, e.g. 146 for
// Ctrl+Ins, 15 for Shift+Tab) is in code. scan is the physical key, shift the shift state.
struct KeyEvent {
    uint8_t ascii = 0;
    uint8_t code = 0;
    uint8_t scan = 0;
    uint8_t shift = 0;
};

// Builds the event the BIOS would deliver for a physical key with a shift state:
// the ASCII character for ordinary keys (pass the character the key types, 0 for
// keys that type none) or the extended code for cursor, function and control combinations.
KeyEvent BiosKey(uint8_t scan, uint8_t shift, uint8_t ascii = 0);

// Front ends call this for every key press. Trap keys that are switched on are
// recorded for their handlers instead of entering the buffer.
void PushKey(const KeyEvent& key);

// Front ends call this for the keys that arrived together: one read of the terminal or
// one pump of window events (a paste, keys sent at once over a slow link, fast typing).
// The first is pushed as by PushKey. The others wait behind it and enter the buffer one
// at a time, each when the program next checks the keyboard after reading the one before,
// so a read that first throws away the type-ahead (GetKey) loses none of them. When the
// first was not read but thrown away (it was typed while the program was busy), the
// others go with it.
void PushKeys(const std::vector<KeyEvent>& keys);

// Non-blocking read: "" when no key, one character for an ordinary key, or
// "\0" + extended code for an extended key. Checks the front end for input first, and
// runs pending trap-key handlers.
std::string InKey();

// True when a key is waiting (checks the front end like InKey, consumes nothing).
bool KeyReady();

// Throws away every key typed ahead (and the rest of a burst none of whose keys is read).
void FlushKeys();

// Number of keys in the type-ahead buffer (at most 15), without checking the front end:
// what a front end asks before it delivers a scripted key.
int KeysBuffered();

// Waits until a key is waiting, a trap-key handler has run, or `seconds` have passed
// (negative: no limit). Returns true when a key is waiting. Sleeps; never spins.
bool WaitForKey(double seconds);

// Trap keys 1..25 (the programs use 15..25): a shift state and a scan code. A
// key press whose shift state (Ctrl, Alt, either Shift) and scan code match a trap key
// that is switched on runs that key's handler between polls instead of being buffered.
void DefineTrapKey(int n, uint8_t shift, uint8_t scan);
void SetTrapHandler(int n, std::function<void()> handler);
void TrapKeyOn(int n);
void TrapKeyOff(int n);

// True when a trap key that is switched on matches the key.
bool KeyIsTrapped(const KeyEvent& key);

// Runs the handlers of trap keys pressed since the last call. InKey, KeyReady and
// WaitForKey call it; long operations may call it between steps.
void ServeTrapKeys();

// Forgets every key, trap definition and handler (for tests).
void ResetKeyboard();

}  // namespace pc
