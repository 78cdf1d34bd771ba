/*
 * Turns a cue kind into played notes, a pause or both; a value matching no case does nothing.
 */
#include "util/sound_cue.h"

#include "pc/machine/speaker.h"
#include "util/pause.h"

namespace zemro {

void SoundCue(SoundCueKind kind) {
    switch (kind) {
        case kAlert:
            pc::Play("MS o2 T220 L64 F G");
            Pause(0.1f);
            break;
        case kPauseCue: Pause(0.2f); break;
        case kClick: pc::Play("MB o3 T220 MS A64"); break;
    }
}

}  // namespace zemro
