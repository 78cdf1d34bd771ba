/*
 * Checks the keyboard layer from key translation to blocking waits. BiosKey builds an event,
 * PushKey or PushKeys feeds it in, and InKey, KeyReady or WaitForKey takes or looks for it, while
 * keys defined as traps go to a handler instead. The functions share one keyboard state, so the
 * fixture resets it around each test. Tests that depend on time or polling attach a fake front end
 * whose keys are scripted with the time at which they arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_front_end.h"
#include "pc/machine/clock.h"
#include "pc/machine/keyboard.h"

namespace pc {
namespace {

using testing::FakeFrontEnd;
using testing::ScopedFrontEnd;

// Resets on both sides of a test: before, so that leftover keys cannot change a result, and after,
// because trap handlers capture a test's local variables by reference and must not outlive them.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { ResetKeyboard(); }
    void TearDown() override { ResetKeyboard(); }
};

// The scan, shift and typed fields are the input; ascii and code are the expected result.
struct BiosCase {
    const char* name;
    uint8_t scan, shift, typed;
    uint8_t ascii, code;
};

TEST_F(KeyboardTest, BiosKeyGivesTheCharacterOrExtendedCode) {
    // In each row exactly one of ascii and code is nonzero. Modifiers shift the function key
    // codes: F1 is 59, with Shift 84, with Alt 104. Ctrl turns 'c' (99) into 3. A typed character
    // wins over the extended code, so scan Home gives 71 alone but '7' when Num Lock supplies that
    // character.
    const BiosCase cases[] = {
        {"a", 30, 0, 'a', 'a', 0},
        {"Shift+A", 30, kShiftLeft, 'A', 'A', 0},
        {"Ctrl+C", 46, kCtrl, 'c', 3, 0},
        {"Esc", kScanEsc, 0, 0, 27, 0},
        {"Ctrl+Esc", kScanEsc, kCtrl, 0, 27, 0},
        {"Enter", kScanEnter, 0, 0, 13, 0},
        {"Ctrl+Enter", kScanEnter, kCtrl, 13, 10, 0},
        {"Backspace", kScanBackspace, 0, 0, 8, 0},
        {"Tab", kScanTab, 0, 0, 9, 0},
        {"Shift+Tab", kScanTab, kShiftRight, 9, 0, 15},
        {"F1", kScanF1, 0, 0, 0, 59},
        {"F10", kScanF10, 0, 0, 0, 68},
        {"Shift+F1", kScanF1, kShiftLeft, 0, 0, 84},
        {"Ctrl+F10", kScanF10, kCtrl, 0, 0, 103},
        {"Alt+F1", kScanF1, kAlt, 0, 0, 104},
        {"Ctrl+Alt+F10 counts as Alt", kScanF10, kAlt | kCtrl, 0, 0, 113},
        {"F11", kScanF11, 0, 0, 0, 133},
        {"F12", kScanF12, 0, 0, 0, 134},
        {"Home", kScanHome, 0, 0, 0, 71},
        {"Up", kScanUp, 0, 0, 0, 72},
        {"PgUp", kScanPgUp, 0, 0, 0, 73},
        {"Left", kScanLeft, 0, 0, 0, 75},
        {"Keypad 5", kScanKeypad5, 0, 0, 0, 76},
        {"Right", kScanRight, 0, 0, 0, 77},
        {"End", kScanEnd, 0, 0, 0, 79},
        {"Down", kScanDown, 0, 0, 0, 80},
        {"PgDn", kScanPgDn, 0, 0, 0, 81},
        {"Ins", kScanIns, 0, 0, 0, 82},
        {"Del", kScanDel, 0, 0, 0, 83},
        {"Ctrl+Left", kScanLeft, kCtrl, 0, 0, 115},
        {"Ctrl+Right", kScanRight, kCtrl, 0, 0, 116},
        {"Ctrl+End", kScanEnd, kCtrl, 0, 0, 117},
        {"Ctrl+PgDn", kScanPgDn, kCtrl, 0, 0, 118},
        {"Ctrl+Home", kScanHome, kCtrl, 0, 0, 119},
        {"Ctrl+PgUp", kScanPgUp, kCtrl, 0, 0, 132},
        {"Ctrl+Up", kScanUp, kCtrl, 0, 0, 141},
        {"Ctrl+Down", kScanDown, kCtrl, 0, 0, 145},
        {"Ctrl+Ins", kScanIns, kCtrl, 0, 0, 146},
        {"Ctrl+Del", kScanDel, kCtrl, 0, 0, 147},
        {"Alt+X", 45, kAlt, 'x', 0, 45},
        {"Alt+Q by character only", 0, kAlt, 'q', 0, 16},
        {"Alt+1", 2, kAlt, '1', 0, 120},
        {"keypad 7 with Num Lock", kScanHome, 0, '7', '7', 0},
        {"character without a scan code", 0, 0, 0x82, 0x82, 0},
    };
    for (const BiosCase& c : cases) {
        const KeyEvent key = BiosKey(c.scan, c.shift, c.typed);
        EXPECT_EQ(key.ascii, c.ascii) << c.name;
        EXPECT_EQ(key.code, c.code) << c.name;
        EXPECT_EQ(key.shift, c.shift) << c.name;
    }
    // Scan 0 means unknown; 'q' is looked up and gives 16, the same number that Alt+Q returns as
    // its extended code.
    EXPECT_EQ(BiosKey(0, 0, 'q').scan, 16) << "scan code filled in from the character";
}

TEST_F(KeyboardTest, InKeyGivesOneCharacterOrNulAndCode) {
    EXPECT_EQ(InKey(), "");
    PushKey(BiosKey(30, 0, 'a'));
    PushKey(BiosKey(kScanIns, kCtrl));
    PushKey(BiosKey(42, kShiftLeft));  // left Shift alone types nothing
    EXPECT_EQ(InKey(), "a");
    // Code 146 for Ctrl+Ins is 0x92. The length 2 must be given, since a plain C string would end
    // at the leading NUL and compare as empty.
    EXPECT_EQ(InKey(), std::string("\0\x92", 2));
    EXPECT_EQ(InKey(), "");
}

TEST_F(KeyboardTest, TypeAheadKeepsFifteenKeysInOrderAndFlushEmptiesIt) {
    // Pushes 'A' to 'T'. The buffer holds fifteen, so 'A' to 'O' stay and the last five keys are
    // dropped; older keys are not overwritten.
    for (int i = 0; i < 20; ++i) PushKey(BiosKey(0, 0, static_cast<uint8_t>('A' + i)));
    EXPECT_EQ(KeysBuffered(), 15);
    std::string typed;
    for (std::string key = InKey(); !key.empty(); key = InKey()) typed += key;
    EXPECT_EQ(typed, "ABCDEFGHIJKLMNO");

    PushKey(BiosKey(0, 0, 'x'));
    EXPECT_TRUE(KeyReady());
    EXPECT_EQ(KeysBuffered(), 1) << "KeyReady consumes nothing";
    FlushKeys();
    EXPECT_FALSE(KeyReady());
}

// Passes scan 0 and leaves it to BiosKey to find the scan code from the character.
std::vector<KeyEvent> Typed(const std::string& text) {
    std::vector<KeyEvent> keys;
    for (char c : text) keys.push_back(BiosKey(0, 0, static_cast<uint8_t>(c)));
    return keys;
}

// Reads as GetKey does: the type-ahead is thrown away, then `arriving` comes in one burst
// while the program waits, then the key is read.
std::string FlushAndRead(const std::vector<KeyEvent>& arriving = {}) {
    FlushKeys();
    // The push has to follow the flush: a burst is held back key by key only when it meets an
    // empty buffer, and in the other order the flush would throw it away.
    PushKeys(arriving);
    return InKey();
}

TEST_F(KeyboardTest, ABurstIsHandedOverAKeyAtATimeUnlessItsFirstKeyIsThrownAway) {
    // Reads 'a' and holds back "bc". The next call adds "de" behind them, so it returns 'b' and
    // leaves "cde" for the loop.
    EXPECT_EQ(FlushAndRead(Typed("abc")), "a");
    EXPECT_EQ(KeysBuffered(), 0) << "the rest waits for the next check of the keyboard";
    EXPECT_EQ(FlushAndRead(Typed("de")), "b") << "what arrives meanwhile joins the burst";
    std::string rest;
    // Four reads for three keys: the last one returns an empty string and adds nothing, which
    // shows that the burst is used up.
    for (int i = 0; i < 4; ++i) rest += FlushAndRead();
    EXPECT_EQ(rest, "cde");

    PushKeys(Typed("xyz"));  // typed while the program was busy: none of it was read
    EXPECT_EQ(FlushAndRead(), "");
    // A second read, because held-back keys would only show up at a later check; 'y' and 'z' must
    // have gone together with 'x'.
    EXPECT_EQ(FlushAndRead(), "");

    PushKey(BiosKey(0, 0, 'p'));  // behind an unread key a burst is plain type-ahead
    PushKeys(Typed("qr"));
    EXPECT_EQ(KeysBuffered(), 3);
    EXPECT_EQ(FlushAndRead(), "");
}

TEST_F(KeyboardTest, ATrappedKeyInABurstGoesToItsHandlerInTurn) {
    int trapped = 0;
    DefineTrapKey(15, 0, kScanEsc);
    SetTrapHandler(15, [&] { ++trapped; });
    TrapKeyOn(15);
    // Four events need four reads: the first Esc runs the handler and gives no character, then
    // comes 'a', then the second Esc, then 'b'. The count stays at 1 while 'a' is read, so a trap
    // later in the burst does not run early.
    EXPECT_EQ(FlushAndRead({BiosKey(kScanEsc, 0), BiosKey(0, 0, 'a'), BiosKey(kScanEsc, 0),
                            BiosKey(0, 0, 'b')}),
              "");
    EXPECT_EQ(trapped, 1);
    EXPECT_EQ(FlushAndRead(), "a");
    EXPECT_EQ(trapped, 1);
    EXPECT_EQ(FlushAndRead(), "");
    EXPECT_EQ(trapped, 2);
    EXPECT_EQ(FlushAndRead(), "b");
}

TEST_F(KeyboardTest, FlushDoesNotAskTheFrontEndForKeys) {
    FakeFrontEnd frontEnd;
    ScopedFrontEnd attached(frontEnd);
    // The key is due at time 0, so a flush that polled the front end would already receive it and
    // lose it.
    frontEnd.keys.push_back({0, BiosKey(0, 0, 'k')});
    FlushKeys();
    EXPECT_EQ(frontEnd.polls, 0);
    EXPECT_EQ(InKey(), "k") << "the scripted key survives the flush";
}

struct TrapCase {
    const char* name;
    uint8_t definedShift, definedScan;
    uint8_t pressedShift, pressedScan;
    bool traps;
};

TEST_F(KeyboardTest, TrapKeysMatchScanAndReducedShiftState) {
    // Lock bits and the 0x80 bit are ignored and both Shift keys count as one, but Ctrl and Alt
    // must match exactly, so Ctrl+Alt+Del does not set off a Ctrl+Del trap.
    const TrapCase cases[] = {
        {"Ctrl+Ins", kCtrl, kScanIns, kCtrl, kScanIns, true},
        {"extended-key bit ignored", 0x80 | kCtrl, kScanIns, kCtrl, kScanIns, true},
        {"lock bits ignored", 0, kScanEsc, 0x20 | 0x40, kScanEsc, true},
        {"either Shift", kShiftLeft, kScanF1, kShiftRight, kScanF1, true},
        {"plain Esc is not Ctrl+Esc", 0, kScanEsc, kCtrl, kScanEsc, false},
        {"Ctrl+Esc is not plain Esc", kCtrl, kScanEsc, 0, kScanEsc, false},
        {"Ctrl+Alt is not Ctrl", kCtrl, kScanDel, kCtrl | kAlt, kScanDel, false},
        {"other scan code", kCtrl, kScanIns, kCtrl, kScanDel, false},
    };
    for (const TrapCase& c : cases) {
        // The rows reuse trap 18, so each starts from a clean state.
        ResetKeyboard();
        int ran = 0;
        DefineTrapKey(18, c.definedShift, c.definedScan);
        SetTrapHandler(18, [&] { ++ran; });
        TrapKeyOn(18);
        PushKey(BiosKey(c.pressedScan, c.pressedShift));
        EXPECT_EQ(ran, 0) << c.name << ": handlers wait for the next poll";
        // KeyReady is the poll that runs the waiting handler, so its result is stored before the
        // count is checked. A trapped key is used up and must not show as buffered.
        const bool buffered = KeyReady();
        EXPECT_EQ(ran, c.traps ? 1 : 0) << c.name;
        EXPECT_EQ(buffered, !c.traps) << c.name;
    }
}

TEST_F(KeyboardTest, SwitchedOffTrapLetsTheKeyThroughAndForgetsPresses) {
    int ran = 0;
    DefineTrapKey(17, 0, kScanEsc);
    SetTrapHandler(17, [&] { ++ran; });

    PushKey(BiosKey(kScanEsc, 0));
    EXPECT_EQ(InKey(), "\x1b") << "a trap key that is off is an ordinary key";

    TrapKeyOn(17);
    PushKey(BiosKey(kScanEsc, 0));
    // The press was already taken out of the key stream when it was recorded, so switching off
    // loses it altogether: no handler runs and InKey finds nothing either.
    TrapKeyOff(17);
    ServeTrapKeys();
    EXPECT_EQ(ran, 0) << "a press recorded while on is dropped when switched off";
    EXPECT_EQ(InKey(), "");

    TrapKeyOn(17);
    PushKey(BiosKey(kScanEsc, 0));
    ServeTrapKeys();
    EXPECT_EQ(ran, 1);
    ServeTrapKeys();
    EXPECT_EQ(ran, 1) << "one press, one run";
}

TEST_F(KeyboardTest, WaitForKeyWaitsForTheKeyOrTheTimeLimit) {
    FakeFrontEnd frontEnd;
    ScopedFrontEnd attached(frontEnd);
    // The key arrives at uptime 2.0, after the first wait of 1.5 seconds has run out and during
    // the second.
    frontEnd.keys.push_back({2.0, BiosKey(0, 0, 'y')});

    EXPECT_FALSE(WaitForKey(1.5));
    EXPECT_NEAR(Uptime(), 1.5, 1e-9) << "the whole limit passes, no more";

    EXPECT_TRUE(WaitForKey(10));
    EXPECT_GE(Uptime(), 2.0);
    EXPECT_LT(Uptime(), 2.2) << "returns soon after the key arrived";
    EXPECT_EQ(InKey(), "y");

    // With no limit the machine sleeps in the front end until the key comes: one wake-up.
    frontEnd.keys.push_back({30.0, BiosKey(0, 0, 'z')});
    // Clears the record of earlier sleeps so that the count below covers this wait alone.
    frontEnd.waits.clear();
    EXPECT_TRUE(WaitForKey(-1)) << "negative: no limit";
    EXPECT_EQ(InKey(), "z");
    EXPECT_EQ(frontEnd.waits.size(), 1u);
    frontEnd.waits.clear();
    // No scripted key is left, so the full ten seconds pass.
    EXPECT_FALSE(WaitForKey(10));
    EXPECT_EQ(frontEnd.waits.size(), 1u) << "a time limit is one sleep too";
}

TEST_F(KeyboardTest, WaitForKeyEndsWhenATrapHandlerRan) {
    FakeFrontEnd frontEnd;
    ScopedFrontEnd attached(frontEnd);
    bool trapped = false;
    DefineTrapKey(15, kCtrl, kScanIns);
    SetTrapHandler(15, [&] { trapped = true; });
    TrapKeyOn(15);
    frontEnd.keys.push_back({1.0, BiosKey(kScanIns, kCtrl)});

    // False therefore does not always mean that time ran out: here there is no limit, and the
    // trapped key at 1.0 ends the wait without leaving a key to read.
    EXPECT_FALSE(WaitForKey(-1)) << "no key waiting, but the wait is over";
    EXPECT_TRUE(trapped);
}

TEST_F(KeyboardTest, WaitForKeyWithoutFrontEndDoesNotHang) {
    const double before = Uptime();
    // With no front end no key can arrive, so an unlimited wait has to return at once instead of
    // blocking forever.
    EXPECT_FALSE(WaitForKey(-1));
    EXPECT_FALSE(WaitForKey(0.5));
    // The difference spans both waits, so it also shows that the unlimited one added no time.
    EXPECT_NEAR(Uptime() - before, 0.5, 1e-9) << "a limited wait lets virtual time pass";
    PushKey(BiosKey(0, 0, 'q'));
    // A key already in the buffer satisfies the wait even without a front end.
    EXPECT_TRUE(WaitForKey(-1));
}

}  // namespace
}  // namespace pc
