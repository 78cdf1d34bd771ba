// The speaker: plays tunes through the front end and waits for foreground ones.
#include "pc/machine/speaker.h"

#include "pc/machine/clock.h"
#include "pc/machine/wait.h"

namespace pc {
namespace {

MusicState g_music;

double TuneSeconds(const Tune& tune) {
    double total = 0;
    for (const Tone& tone : tune.tones) total += tone.seconds + tone.gap;
    return total;
}

void Sound(std::string_view mml, const Tune& tune) {
    if (FrontEnd* frontEnd = CurrentFrontEnd()) frontEnd->PlayTones(mml, tune);
    if (!tune.background) Delay(TuneSeconds(tune));
}

}  // namespace

void Play(std::string_view mml) { Sound(mml, ParseMusic(mml, g_music)); }

// Front ends (and the sound log) see the beep under the text "BEEP".
void Beep() {
    Tune tune;
    tune.tones.push_back(Tone{800.0, 0.25, 0.0});
    Sound("BEEP", tune);
}

void ResetSpeaker() { g_music = MusicState{}; }

}  // namespace pc
