/*
 * Turns a cue number into notes or a wait; the click is played with MB, in the background, and has
 * no Pause after it.
 */
#include "util/sound_cue.h"

#include "pc/speaker.h"
#include "util/pause.h"

namespace zemro {

void SoundCue(int kind) {
    switch (kind) {
    case -1:
        pc::Play("MS o2 T220 L64 F G");
        Pause(0.1f);
        break;
    case 0:
        Pause(0.2f);
        break;
    case 1:
        pc::Play("MB o3 T220 MS A64");
        break;
    default:
        break;
    }
}

}  // namespace zemro
