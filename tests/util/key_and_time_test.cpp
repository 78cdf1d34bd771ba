/*
 * Drives GetKey, Pause and Deadline on the machine's own keyboard buffer and clock, checking what
 * a key press gives and how long a wait lasts. Waits are measured with Uptime, which keeps
 * counting when SetClockStart moves the time of day; Timer and Today show that time of day, which
 * starts again at midnight.
 */
#include <gtest/gtest.h>

#include "../core/core_fixture.h"
#include "pc/machine/clock.h"
#include "pc/machine/keyboard.h"
#include "util/deadline.h"
#include "util/get_key.h"
#include "util/pause.h"

namespace zemro {
namespace {

using KeyAndTimeTest = fixture::CoreTest;

// A key with a character gives length 1 and the character's code; F1 and Up give length 2 and
// their scan codes. The three Ctrl keys also give 2 but leave the text empty, so only length and
// code tell them apart: 27 is Ctrl+Esc with length 2, plain Esc with length 1.
TEST_F(KeyAndTimeTest, GetKeyGivesLengthAndCode) {
    struct Case {
        const char* what;
        pc::KeyEvent key;
        int length;
        int code;
        bool emptyText;
    };
    const Case cases[] = {
        {"letter", pc::BiosKey(30, 0, 'a'), 1, 'a', false},
        {"plain Esc", pc::BiosKey(pc::kScanEsc, 0, 27), 1, 27, false},
        {"Ctrl+Esc", pc::BiosKey(pc::kScanEsc, pc::kCtrl, 27), 2, 27, true},
        {"Ctrl+Ins", pc::BiosKey(pc::kScanIns, pc::kCtrl), 2, 146, true},
        {"Ctrl+Del", pc::BiosKey(pc::kScanDel, pc::kCtrl), 2, 147, true},
        {"F1", pc::BiosKey(pc::kScanF1, 0), 2, 59, false},
        {"Up", pc::BiosKey(pc::kScanUp, 0), 2, 72, false},
        {"Enter", pc::BiosKey(pc::kScanEnter, 0, 13), 1, 13, false},
    };
    for (const Case& c : cases) {
        Type(c.key);
        std::string text = "unset";
        int code = -1;
        EXPECT_EQ(GetKey(text, code), c.length) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(text.empty(), c.emptyText) << c.what;
        EXPECT_EQ(TrapCode, 0) << c.what;
    }
    // Outside GetKey the trap keys are off: Ctrl+Esc is an ordinary Esc then.
    pc::PushKey(pc::BiosKey(pc::kScanEsc, pc::kCtrl, 27));
    EXPECT_EQ(pc::InKey(), "\x1b");
}

TEST_F(KeyAndTimeTest, GetKeyThrowsAwayKeysTypedAhead) {
    pc::PushKey(pc::BiosKey(30, 0, 'a'));
    Type(pc::BiosKey(48, 0, 'b'));
    std::string text;
    int code = 0;
    GetKey(text, code);
    EXPECT_EQ(text, "b");
}

TEST_F(KeyAndTimeTest, TimeOutGivesCharacter255) {
    // A deadline already passed: at once.
    SetKeyTimeout(1);
    pc::Delay(2);
    std::string text;
    int code = 0;
    double before = pc::Uptime();
    EXPECT_EQ(GetKey(text, code), 1);
    EXPECT_EQ(code, 255);
    EXPECT_EQ(pc::Uptime(), before);

    // A time-out that spans midnight lasts its full length.
    pc::SetClockStart({1993, 6, 1}, 86399.0 - pc::Uptime());
    SetKeyTimeout(3);
    before = pc::Uptime();
    EXPECT_EQ(GetKey(text, code), 1);
    EXPECT_EQ(code, 255);
    EXPECT_GE(pc::Uptime() - before, 3.0);
    // One second before midnight plus three ends about 2 seconds into the next day, so Timer has
    // started again.
    EXPECT_LT(pc::Timer(), 3.0f);
    EXPECT_EQ(pc::Today().day, 2);

    // The time-out stays until changed; none at all waits for the key.
    SetKeyTimeout(0);
    Type(pc::BiosKey(30, 0, 'a'));
    EXPECT_EQ(GetKey(text, code), 1);
    EXPECT_EQ(code, 'a');
}

TEST_F(KeyAndTimeTest, PauseCrossingMidnightLastsItsFullLength) {
    for (float seconds : {2.0f, -2.0f}) {
        pc::SetClockStart({1993, 12, 31}, 86399.5 - pc::Uptime());
        const double before = pc::Uptime();
        Pause(seconds);
        // From 86399.5, two seconds end 1.5 past midnight. The sign of the length does not matter:
        // -2 lasts as long as 2.
        EXPECT_NEAR(pc::Uptime() - before, 2.0, 1e-6) << seconds;
        EXPECT_NEAR(pc::Timer(), 1.5f, 1e-3) << seconds;
    }
}

TEST_F(KeyAndTimeTest, DeadlineSetAskClear) {
    EXPECT_EQ(Deadline(0), -1);  // cleared counts as reached
    pc::SetClockStart({1993, 6, 1}, 86399.8 - pc::Uptime());
    // A positive argument sets the deadline, 0 asks and a negative one clears. Set 0.2 seconds
    // before midnight, 0.4 falls due 0.2 after it: at 0.1 the answer is still 0, at 0.3 it is -1.
    EXPECT_EQ(Deadline(0.4f), 0);
    EXPECT_EQ(Deadline(0), 0);
    pc::Delay(0.3);
    EXPECT_EQ(Deadline(0), 0);  // past midnight, not yet reached
    pc::Delay(0.2);
    EXPECT_EQ(Deadline(0), -1);
    Deadline(5);
    EXPECT_EQ(Deadline(-1), 0);
    EXPECT_EQ(Deadline(0), -1);
}

}  // namespace
}  // namespace zemro
