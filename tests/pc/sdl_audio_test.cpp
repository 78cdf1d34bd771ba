// Square-wave synthesis of the window's speaker.
#ifdef ZEMRO_HAVE_SDL

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "pc/frontends/sdl/sdl_audio.h"

namespace pc::sdl {
namespace {

// A sample rate carries tones up to half its value, here 11025 Hz. That is why the 2000 Hz case
// sounds and the 20000 Hz case must be silent.
constexpr int kRate = 22050;
constexpr int16_t kAmplitude = 1000;

TEST(SdlSquareWave, EachToneSoundsItsPitchForItsTimeThenFallsSilentForItsGap) {
    struct Case {
        const char* name;
        Tone tone;
        bool audible;
    } const cases[] = {
        {"A of octave 3", {440, 0.5, 0.0625}, true},
        {"high note, no gap", {2000, 0.2, 0}, true},
        {"pause", {0, 0.25, 0.05}, false},
        {"above what the rate can carry", {20000, 0.1, 0}, false},
    };
    for (const Case& c : cases) {
        const std::vector<int16_t> samples = SquareWave(Tune{{c.tone}, false}, kRate, kAmplitude);
        // Tone and gap are rounded to samples separately: 0.5 s gives 11025 samples and a gap of
        // 0.0625 s gives 1378, so the first case has 12403.
        const size_t sounding = std::lround(c.tone.seconds * kRate);
        ASSERT_EQ(samples.size(), sounding + std::lround(c.tone.gap * kRate)) << c.name;

        int flips = 0;
        for (size_t i = 0; i < sounding; ++i) {
            if (c.audible) {
                // A square wave has no values between its two levels, so each sounding sample is
                // at full amplitude, positive or negative.
                ASSERT_EQ(std::abs(samples[i]), kAmplitude) << c.name << " sample " << i;
            } else {
                ASSERT_EQ(samples[i], 0) << c.name << " sample " << i;
            }
            if (i > 0 && samples[i] != samples[i - 1]) ++flips;
        }
        // Two level changes per period.
        const double expectedFlips = c.audible ? 2 * c.tone.hertz * c.tone.seconds : 0;
        // For 440 Hz over 0.5 s that is 2 * 440 * 0.5 = 440 changes. The margin of 2 allows for a
        // period cut off at either end.
        EXPECT_NEAR(flips, expectedFlips, 2) << c.name;
        for (size_t i = sounding; i < samples.size(); ++i) {
            ASSERT_EQ(samples[i], 0) << c.name << ": the gap is silent, sample " << i;
        }
    }
}

TEST(SdlSquareWave, TonesFollowOneAnotherInOrder) {
    const Tune tune{{{1000, 0.1, 0}, {0, 0.1, 0}, {500, 0.1, 0}}, true};
    const std::vector<int16_t> samples = SquareWave(tune, kRate, kAmplitude);
    const size_t part = std::lround(0.1 * kRate);
    ASSERT_EQ(samples.size(), 3 * part);
    const auto flipsIn = [&](size_t from) {
        int flips = 0;
        // Counting starts at the second sample of the part, so a jump from the tone before is not
        // counted. Otherwise the pause could show a change.
        for (size_t i = from + 1; i < from + part; ++i) flips += samples[i] != samples[i - 1];
        return flips;
    };
    // 2 * 1000 * 0.1 = 200 changes; the last tone has half the pitch and so 100.
    EXPECT_NEAR(flipsIn(0), 200, 2);
    EXPECT_EQ(flipsIn(part), 0);
    EXPECT_NEAR(flipsIn(2 * part), 100, 2);
}

}  // namespace
}  // namespace pc::sdl

#endif  // ZEMRO_HAVE_SDL
