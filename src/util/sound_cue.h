// The short sound cues of the screens.
#pragma once

namespace zemro {

// -1: the alert (two staccato notes F, G) and 0.1 s pause; 0: a 0.2 s pause;
// 1: the click (one staccato A, played in the background); other kinds do nothing.
void SoundCue(int kind);

}  // namespace zemro
