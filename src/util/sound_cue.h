// The short sound cues of the screens.
#pragma once

namespace zemro {

// The kinds of cue: the alert (two staccato notes F, G, then a 0.1 s pause), a 0.2 s
// pause, and the click (one staccato A, played in the background).
enum class SoundCueKind { kAlert = -1, kPauseCue = 0, kClick = 1 };
using enum SoundCueKind;

void SoundCue(SoundCueKind kind);

}  // namespace zemro
