// Square-wave synthesis of the speaker's tones and the SDL audio queue that plays them.
#include "sdl_audio.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace pc::sdl {
namespace {

constexpr int kSampleRate = 22050;
constexpr int16_t kAmplitude = 6000;  // about a fifth of full scale: a speaker, not a siren

size_t SampleCount(double seconds, int sampleRate) {
    return seconds > 0 ? static_cast<size_t>(std::lround(seconds * sampleRate)) : 0;
}

// Standard error goes to /dev/null while it lives: the sound libraries under SDL print
// their search for a device there (lines of errors on a machine without sound).
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

std::vector<int16_t> SquareWave(const Tune& tune, int sampleRate, int16_t amplitude) {
    std::vector<int16_t> samples;
    for (const Tone& tone : tune.tones) {
        const size_t sounding = SampleCount(tone.seconds, sampleRate);
        const size_t silent = SampleCount(tone.gap, sampleRate);
        // The speaker cone is pushed out for the first half of each period, in for the
        // second; frequencies above what the rate can carry are not heard at all.
        const bool audible = tone.hertz > 0 && tone.hertz * 2 <= sampleRate;
        for (size_t i = 0; i < sounding; ++i) {
            if (!audible) {
                samples.push_back(0);
                continue;
            }
            const double phase = std::fmod(static_cast<double>(i) * tone.hertz / sampleRate, 1.0);
            samples.push_back(phase < 0.5 ? amplitude : static_cast<int16_t>(-amplitude));
        }
        samples.insert(samples.end(), silent, 0);
    }
    return samples;
}

SpeakerAudio::SpeakerAudio(bool verbose) {
    {
        QuietStandardError quiet;
        Open();
    }
    if (device_ == 0 && verbose) {
        std::fprintf(stderr, "zemro-pc: no audio device (%s); the speaker is silent\n",
                     SDL_GetError());
    }
}

void SpeakerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued with SDL_QueueAudio
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
}

SpeakerAudio::~SpeakerAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SpeakerAudio::Queue(const Tune& tune) {
    if (device_ == 0) return;
    const std::vector<int16_t> samples = SquareWave(tune, sampleRate_, kAmplitude);
    if (samples.empty()) return;
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

void SpeakerAudio::Stop() {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

}  // namespace pc::sdl
