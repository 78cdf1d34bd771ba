// The window's key translation: key-down and text events paired into BIOS key events.
#ifdef ZEMRO_HAVE_SDL

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pc/frontends/sdl/sdl_keys.h"
#include "pc/machine/keyboard.h"

namespace pc::sdl {
namespace {

// USB HID usages (SDL scancodes) of the keys the cases press.
// clang-format off
enum Usage : int {
    // The names say where a key sits on a US keyboard, not what it types: one case presses kQ on a
    // layout where that key gives 'a'.
    kA = 0x04, kE = 0x08, kQ = 0x14, kX = 0x1B, kLeftBracket = 0x2F, kCircumflex = 0x35,
    kEnter = 0x28, kTab = 0x2B, kF1 = 0x3A, kF4 = 0x3D, kLeft = 0x50, kKeypad7 = 0x5F,
    kLeftShift = 0xE1,
};
// clang-format on

// One step: a key going down, or text arriving.
struct Step {
    // Set for a key-down; when empty, the step is the arrival of the text below.
    std::optional<KeyPress> down;
    std::string text;
};
// `character` is what the layout gives the key without modifiers, and 0 stands for a key that has
// none. Right Alt is passed apart from the shift bits because it may mean either AltGr or Alt.
Step Down(int usage, char32_t character, uint8_t shift = 0, bool altGr = false,
          bool numLock = false) {
    return {KeyPress{usage, character, shift, altGr, numLock}, ""};
}
Step Typed(std::string text) { return {std::nullopt, std::move(text)}; }

// Turns events into text so that a failed comparison shows their fields. The casts make small
// integer fields print as numbers and not as characters.
std::string Describe(const std::vector<KeyEvent>& events) {
    std::ostringstream out;
    for (const KeyEvent& e : events) {
        out << "{ascii " << int(e.ascii) << " code " << int(e.code) << " scan " << int(e.scan)
            << " shift " << int(e.shift) << "} ";
    }
    return out.str();
}

// A typing key waits for its text, which supplies the character while the key supplies the scan
// code. For the dead key, the circumflex is pending until E goes down and replaces it, so the
// composed letter gets E's scan code 18 and the code page 437 character 0x88. Keys such as Enter,
// F1 or Ctrl+A are delivered at key-down, without waiting.
TEST(SdlKeyTranslator, PairsKeyDownsWithTheirTextAsTheBiosWould) {
    // Right Alt with a letter is settled only by the text that arrives. "@" differs from the Q
    // key's plain 'q' and is typed as a character, while "x" is just the X key's own letter, so
    // that press counts as Alt+X.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<KeyEvent> expected;
    } const cases[] = {
        {"letter types through its text", {Down(kA, 'a'), Typed("a")}, {BiosKey(30, 0, 'a')}},
        {"shifted letter keeps the shift state",
         {Down(kLeftShift, 0, kShiftLeft), Down(kA, 'a', kShiftLeft), Typed("A")},
         {BiosKey(30, kShiftLeft, 'A')}},
        {"another layout: the physical key's scan code, the layout's character",
         {Down(kQ, 'a'), Typed("a")},
         {BiosKey(16, 0, 'a')}},
        {"dead key then letter: the letter's scan code with the composed character",
         {Down(kCircumflex, '^'), Down(kE, 'e'), Typed("\xC3\xAA")},
         {BiosKey(18, 0, 0x88)}},
        {"character outside code page 437 is dropped", {Down(kE, 'e'), Typed("\xE2\x82\xAC")}, {}},
        {"text of several characters: only the first has the key's scan code",
         {Down(kA, 'a'), Typed("a\xC3\xA9")},
         {BiosKey(30, 0, 'a'), BiosKey(0, 0, 0x82)}},
        {"Enter is delivered at key-down", {Down(kEnter, '\r')}, {BiosKey(28, 0, 0)}},
        {"Shift+Tab", {Down(kTab, '\t', kShiftRight)}, {BiosKey(15, kShiftRight, 0)}},
        {"function and cursor keys",
         {Down(kF1, 0), Down(kLeft, 0, kCtrl)},
         {BiosKey(59, 0, 0), BiosKey(75, kCtrl, 0)}},
        {"Ctrl+letter at key-down; stray text for it is not typed",
         {Down(kA, 'a', kCtrl), Typed("a")},
         {BiosKey(30, kCtrl, 'a')}},
        {"Ctrl+[ is ESC", {Down(kLeftBracket, '[', kCtrl)}, {BiosKey(26, kCtrl, 27)}},
        {"Alt+letter is its extended code, and its text is not typed",
         {Down(kX, 'x', kAlt), Typed("x")},
         {BiosKey(45, kAlt, 0)}},
        {"AltGr types the layout's third-level character",
         {Down(kQ, 'q', 0, true), Typed("@")},
         {BiosKey(16, 0, '@')}},
        {"right Alt on a layout without third level is Alt",
         {Down(kX, 'x', 0, true), Typed("x")},
         {BiosKey(45, kAlt, 0)}},
        {"right Alt with a function key is Alt", {Down(kF4, 0, 0, true)}, {BiosKey(62, kAlt, 0)}},
        {"keypad with Num Lock types its digit",
         {Down(kKeypad7, 0, 0, false, true), Typed("7")},
         {BiosKey(71, 0, '7')}},
        {"keypad without Num Lock is a cursor key", {Down(kKeypad7, 0)}, {BiosKey(71, 0, 0)}},
        {"Shift turns Num Lock round",
         {Down(kKeypad7, 0, kShiftLeft, false, true)},
         {BiosKey(71, kShiftLeft, 0)}},
        {"a later key-down forgets a key whose text never came",
         {Down(kA, 'a'), Down(kF1, 0), Typed("b")},
         {BiosKey(59, 0, 0), BiosKey(0, 0, 'b')}},
    };
    for (const Case& c : cases) {
        // A new translator for each case, so that a key still waiting for its text cannot pair
        // with the next case's text.
        KeyTranslator translator;
        std::vector<KeyEvent> events;
        for (const Step& step : c.steps) {
            if (step.down) {
                // An empty result means that the key-down alone yields no event, as for a bare
                // Shift or a letter still waiting for its text.
                if (const auto key = translator.KeyDown(*step.down)) events.push_back(*key);
            } else {
                // One text can give several events or none: "a\xC3\xA9" gives two, the second with
                // scan code 0, and the euro sign gives none.
                for (const KeyEvent& key : translator.Text(step.text)) events.push_back(key);
            }
        }
        EXPECT_EQ(Describe(events), Describe(c.expected)) << c.name;
    }
}

}  // namespace
}  // namespace pc::sdl

#endif  // ZEMRO_HAVE_SDL
