// The short sound cues of the screens.
#pragma once

namespace zemro {

// The kinds of cue.
inline constexpr int kAlert = -1;
inline constexpr int kPauseCue = 0;
inline constexpr int kClick = 1;

// -1: the alert (two staccato notes F, G) and 0.1 s pause; 0: a 0.2 s pause;
// 1: the click (one staccato A, played in the background); other kinds do nothing.
void SoundCue(int kind);

}  // namespace zemro
