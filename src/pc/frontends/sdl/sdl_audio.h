// The PC speaker through the window's audio device: tones as square waves, queued.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/machine/speaker.h"

namespace pc::sdl {

// The samples (signed 16-bit mono) of a tune: each tone a square wave of `amplitude`
// for its seconds, then silence for its gap; a pause is silence throughout.
std::vector<int16_t> SquareWave(const Tune& tune, int sampleRate, int16_t amplitude);

// The default audio device, opened once; silent (every call does nothing) when the
// machine has none. The sound libraries' own complaints while looking for a device are
// kept off standard error; with `verbose` a missing device is said in one line.
class SpeakerAudio {
public:
    explicit SpeakerAudio(bool verbose = false);
    ~SpeakerAudio();
    SpeakerAudio(const SpeakerAudio&) = delete;
    SpeakerAudio& operator=(const SpeakerAudio&) = delete;

    // Appends the tune to what is still sounding, and returns at once.
    void Queue(const Tune& tune);

    // Silences the speaker, dropping whatever is queued.
    void Stop();

private:
    void Open();

    uint32_t device_ = 0;  // SDL audio device id; 0 when none
    int sampleRate_ = 0;
};

}  // namespace pc::sdl
