// The window's keyboard: key-down and text events turned into BIOS key events.
//
// Kept free of SDL types so it can be tested alone: keys are named by their USB HID
// keyboard usage, which is what SDL's scancodes are.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/machine/keyboard.h"

namespace pc::sdl {

// PC scan code (set 1) of a USB HID keyboard usage; 0 when the PC has no such key.
uint8_t ScanOfUsage(int usage);

// One key going down (or repeating).
struct KeyPress {
    int usage = 0;           // USB HID keyboard usage (SDL scancode)
    char32_t character = 0;  // what the key types unshifted in the user's layout, 0 none
    uint8_t shift = 0;       // kShiftLeft, kShiftRight, kCtrl and kAlt (left Alt)
    bool altGr = false;      // right Alt: the layout's third-level characters
    bool numLock = false;
};

// Printable keys deliver their character through the text event that follows their
// key-down, so the user's layout and dead keys work; the key-down only remembers the
// scan code for it. Every other key (and any key held with Ctrl or Alt) is delivered at
// its key-down.
class KeyTranslator {
public:
    // The event to deliver now, or nothing (its text follows, or not a PC key).
    std::optional<KeyEvent> KeyDown(const KeyPress& key);

    // Text the user typed: one event per character code page 437 has; others are dropped.
    std::vector<KeyEvent> Text(std::string_view utf8);

private:
    uint8_t pendingScan_ = 0;  // scan code of the key whose text is due
    uint8_t pendingShift_ = 0;
    char32_t pendingAltGrKey_ = 0;  // its character when pressed with AltGr
    bool suppressText_ = false;     // the key was delivered at key-down; drop its text
};

}  // namespace pc::sdl
