/*
 * Checks the music-string parser and the speaker calls built on it. The parser tests hand
 * ParseMusic a string and a MusicState and compare the resulting tones, gaps and background flag
 * with worked-out values. The speaker tests go through Play and Beep with a fake front end
 * attached, then read the tunes it recorded and how far Uptime moved. Parser state lives in the
 * caller's MusicState in the first group but persists between Play calls in the second, so that
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "fake_front_end.h"
#include "pc/machine/clock.h"
#include "pc/machine/speaker.h"

namespace pc {
namespace {

using testing::FakeFrontEnd;
using testing::ScopedFrontEnd;

// Length in seconds of a note of length `length` at `tempo`.
double NoteSeconds(int tempo, int length) { return 240.0 / tempo / length; }

// Note numbers run 12 * octave + semitone + 1, so O3 A is 36 + 9 + 1 = 46. C- in octave 4 drops to
// the B below, number 48, and > at octave 6 stays there.
TEST(MusicTest, NotesAreEqualTemperedFromMiddleCInOctaveThree) {
    struct Case {
        const char* mml;
        int number;
        double hertz;
    } const cases[] = {
        {"O0 C", 1, 32.7032},      {"O3 C", 37, 261.6256},  {"O3 A", 46, 440.0},
        {"O4 A", 58, 880.0},       {"O6 B", 84, 3951.0664}, {"O2 F", 30, 174.6141},
        {"o3 c#", 38, 277.1826},   {"O3 D-", 38, 277.1826}, {"O3 C+", 38, 277.1826},
        {"O4 C-", 48, 493.8833},   {"O3 > A", 58, 880.0},   {"O3 < A", 34, 220.0},
        {"O6 > B", 84, 3951.0664},
    };
    for (const auto& c : cases) {
        // A fresh state for each case, as an octave set by one string would carry into the next.
        MusicState state;
        const Tune tune = ParseMusic(c.mml, state);
        ASSERT_EQ(tune.tones.size(), 1u) << c.mml;
        EXPECT_NEAR(tune.tones[0].hertz, c.hertz, 1e-3) << c.mml;
        EXPECT_NEAR(NoteFrequency(c.number), c.hertz, 1e-3) << "N" << c.number;
    }
    // Only 1 to 84 are notes; the numbers on either side give 0, the same value a pause has.
    EXPECT_EQ(NoteFrequency(0), 0);
    EXPECT_EQ(NoteFrequency(85), 0);
}

TEST(MusicTest, AlertCueIsTwoStaccatoSixtyFourthsInTheForeground) {
    MusicState state;
    const Tune tune = ParseMusic("MS o2 T220 L64 F G", state);
    ASSERT_EQ(tune.tones.size(), 2u);
    // 240 / 220 / 64 is about 17 ms, of which staccato sounds three quarters and leaves the rest
    // as the gap.
    const double length = NoteSeconds(220, 64);
    EXPECT_NEAR(tune.tones[0].hertz, 174.6141, 1e-3);
    EXPECT_NEAR(tune.tones[1].hertz, 195.9977, 1e-3);
    for (const Tone& tone : tune.tones) {
        EXPECT_NEAR(tone.seconds, length * 0.75, 1e-12);
        EXPECT_NEAR(tone.gap, length * 0.25, 1e-12);
    }
    EXPECT_FALSE(tune.background);
}

TEST(MusicTest, ClickCueIsOneStaccatoAInTheBackground) {
    MusicState state;
    const Tune tune = ParseMusic("MB o3 T220 MS A64", state);
    ASSERT_EQ(tune.tones.size(), 1u);
    EXPECT_NEAR(tune.tones[0].hertz, 440.0, 1e-9);
    EXPECT_NEAR(tune.tones[0].seconds, NoteSeconds(220, 64) * 0.75, 1e-12);
    EXPECT_TRUE(tune.background);
}

// Unless a case says otherwise a note lasts 240 / 120 / 4 = 0.5 s, split 7/8 sound and 1/8 gap.
// Each dot multiplies by 1.5, so two give 2.25, not 1.75. N46 ignores the current octave.
TEST(MusicTest, LengthsDotsPausesAndArticulation) {
    struct Case {
        const char* mml;
        double hertz, seconds, gap;
    } const cases[] = {
        {"A", 880.0, 0.5 * 0.875, 0.5 * 0.125},  // power-on: O4 L4 T120 MN
        {"ML A", 880.0, 0.5, 0},
        {"MS A8", 880.0, 0.25 * 0.75, 0.25 * 0.25},
        {"ML A.", 880.0, 0.75, 0},
        {"ML A8..", 880.0, 0.25 * 2.25, 0},
        {"ML L2 T60 A", 880.0, 2.0, 0},
        {"ML A65", 880.0, 0.5, 0},  // length out of range: current one
        {"MS P2", 0, 1.0, 0},       // pauses are not shortened
        {"P4.", 0, 0.75, 0},
        {"ML N46", 440.0, 0.5, 0},
        {"N0", 0, 0.5, 0},
        {"T20 ML A", 880.0, 0.5, 0},                 // tempo out of range: ignored
        {"O9 ML A", 3520.0, 0.5, 0},                 // octave past the top: O6
        {" m l a 16 ", 880.0, 240.0 / 120 / 16, 0},  // blanks ignored, case-insensitive
        {"X; ML A", 880.0, 0.5, 0},                  // unknown characters skipped
    };
    for (const auto& c : cases) {
        MusicState state;
        const Tune tune = ParseMusic(c.mml, state);
        ASSERT_EQ(tune.tones.size(), 1u) << c.mml;
        EXPECT_NEAR(tune.tones[0].hertz, c.hertz, 1e-3) << c.mml;
        EXPECT_NEAR(tune.tones[0].seconds, c.seconds, 1e-12) << c.mml;
        EXPECT_NEAR(tune.tones[0].gap, c.gap, 1e-12) << c.mml;
    }
}

TEST(MusicTest, StatePersistsFromOneStringToTheNext) {
    MusicState state;
    ParseMusic("MB O2 T240 L8 ML", state);
    const Tune tune = ParseMusic("C", state);
    ASSERT_EQ(tune.tones.size(), 1u);
    EXPECT_NEAR(tune.tones[0].hertz, 130.8128, 1e-3);
    // 240 / 240 / 8 = 0.125 s, with tempo, length and legato all coming from the first string.
    EXPECT_NEAR(tune.tones[0].seconds, 0.125, 1e-12);
    EXPECT_TRUE(tune.background);
    // A string without notes still reports the mode it leaves set.
    EXPECT_FALSE(ParseMusic("MF", state).background);
}

class SpeakerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSpeaker(); }
    void TearDown() override { ResetSpeaker(); }
    FakeFrontEnd frontEnd;
};

TEST_F(SpeakerTest, ForegroundTunesWaitBackgroundTunesDoNot) {
    ScopedFrontEnd attached(frontEnd);
    Play("MS o2 T220 L64 F G");
    // The wait covers the gaps as well as the sound, hence two full note lengths.
    EXPECT_NEAR(Uptime(), 2 * NoteSeconds(220, 64), 1e-9);
    Play("MB o3 T220 MS A64");
    EXPECT_NEAR(Uptime(), 2 * NoteSeconds(220, 64), 1e-9);
    ASSERT_EQ(frontEnd.tunes.size(), 2u);
    EXPECT_EQ(frontEnd.tunes[0], "MS o2 T220 L64 F G");
    EXPECT_TRUE(frontEnd.tuneData[1].background);
}

TEST_F(SpeakerTest, PlayKeepsItsStateUntilReset) {
    ScopedFrontEnd attached(frontEnd);
    Play("MB");
    Play("A");
    // The bare "MB" is recorded as a tune too, so the note after it is at index 1.
    ASSERT_EQ(frontEnd.tuneData.size(), 2u);
    EXPECT_TRUE(frontEnd.tuneData[1].background);
    ResetSpeaker();
    Play("A");
    EXPECT_FALSE(frontEnd.tuneData[2].background);
}

TEST_F(SpeakerTest, BeepIsAQuarterSecondAt800Hz) {
    ScopedFrontEnd attached(frontEnd);
    Beep();
    ASSERT_EQ(frontEnd.tuneData.size(), 1u);
    ASSERT_EQ(frontEnd.tuneData[0].tones.size(), 1u);
    EXPECT_EQ(frontEnd.tuneData[0].tones[0].hertz, 800);
    EXPECT_EQ(frontEnd.tuneData[0].tones[0].seconds, 0.25);
    // Beep waits like a foreground tune.
    EXPECT_NEAR(Uptime(), 0.25, 1e-9);
}

}  // namespace
}  // namespace pc
