/*
 * Checks when the machine presents its picture, how it powers off and what a reset undoes, using a
 * fake front end that counts presents and whose clock the tests move by hand. The machine is
 * reached through free functions and its state outlives a test, so the fixture resets it before
 * and after each one. A test attaches the fake through a scoped object, which ends before the
 * fixture's front end does.
 */
#include <gtest/gtest.h>

#include "fake_front_end.h"
#include "pc/machine/clock.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"

namespace pc {
namespace {

using testing::FakeFrontEnd;
using testing::ScopedFrontEnd;

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMachine(); }
    void TearDown() override { ResetMachine(); }
    FakeFrontEnd frontEnd;
};

TEST_F(MachineTest, WaitingPresentsAChangedPictureAtOnce) {
    ScopedFrontEnd attached(frontEnd);
    Idle(0);
    EXPECT_EQ(frontEnd.presents, 1) << "a new front end gets the picture";
    Idle(0.5);
    EXPECT_EQ(frontEnd.presents, 1) << "nothing changed";
    Print("A");
    Idle(0);
    EXPECT_EQ(frontEnd.presents, 2) << "a wait shows the change with no time passed";
    EXPECT_EQ(frontEnd.waits.back(), 0);
}

TEST_F(MachineTest, PresentIfDueShowsChangesAtMostSixtyTimesASecond) {
    ScopedFrontEnd attached(frontEnd);
    PresentIfDue();
    EXPECT_EQ(frontEnd.presents, 1);
    Print("A");
    PresentIfDue();
    EXPECT_EQ(frontEnd.presents, 1) << "too soon after the last present";
    // 0.02 s is longer than a sixtieth of a second, about 0.0167 s, so the change held back above
    // is now due.
    frontEnd.now += 0.02;
    PresentIfDue();
    EXPECT_EQ(frontEnd.presents, 2);
    frontEnd.now += 1;
    PresentIfDue();
    EXPECT_EQ(frontEnd.presents, 2) << "nothing changed";
}

TEST_F(MachineTest, KeyboardChecksPresentWhenDue) {
    ScopedFrontEnd attached(frontEnd);
    Print("busy");
    InKey();
    EXPECT_EQ(frontEnd.presents, 1) << "a long operation that checks for keys shows its progress";
}

TEST_F(MachineTest, PowerOffThrowsTheStatus) {
    try {
        PowerOff(3);
        FAIL() << "PowerOff returned";
    } catch (const MachineStop& stop) {
        EXPECT_EQ(stop.status, 3);
    }
}

TEST_F(MachineTest, ResetMachineRestoresKeyboardSpeakerAndScreen) {
    ScopedFrontEnd attached(frontEnd);
    PushKey(BiosKey(0, 0, 'a'));
    // Were this trap to survive the reset, the Esc pushed later would go to it instead of coming
    // back from InKey.
    DefineTrapKey(17, 0, kScanEsc);
    TrapKeyOn(17);
    Play("MB");
    SetTextRows(43);
    ResetMachine();

    EXPECT_EQ(KeysBuffered(), 0);
    PushKey(BiosKey(kScanEsc, 0));
    EXPECT_EQ(InKey(), "\x1b") << "trap definitions are gone";
    // Music in the foreground holds Play until the note has sounded, so the uptime moves on. Had
    // the "MB" survived, Play would return at once.
    const double before = Uptime();
    Play("A");
    EXPECT_GT(Uptime(), before) << "music back in the foreground";
    EXPECT_EQ(TextRows(), 25);
}

}  // namespace
}  // namespace pc
