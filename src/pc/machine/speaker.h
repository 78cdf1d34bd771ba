// PC speaker: the music-macro language of the era, parsed into tones, and the beep.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct Tone {
    double hertz = 0;    // 0 for a pause
    double seconds = 0;  // time the note sounds
    double gap = 0;      // silence after it (from the MN/ML/MS articulation)
};

// What a PLAY string leaves behind: the tones and whether they play in the background.
struct Tune {
    std::vector<Tone> tones;
    bool background = false;
};

// Parser state that persists from one PLAY string to the next, as on the PC:
// octave 4, length 4, tempo 120, normal articulation, foreground at power-on.
struct MusicState {
    int octave = 4;           // O0..O6; octave 3 starts at middle C, so O3 A is 440 Hz
    int length = 4;           // L1..L64
    int tempo = 120;          // T32..T255 quarter notes a minute
    double fraction = 0.875;  // MN 7/8, ML 1, MS 3/4
    bool background = false;  // MB / MF
};

// Parses one music-macro string (MB MF MN ML MS O T L P N, notes A..G with # + -,
// lengths and dots, < and >) against the state. Unknown characters and blanks are
// skipped.
Tune ParseMusic(std::string_view mml, MusicState& state);

// Frequency of note 1..84 of the N command (N1 is C of octave 0).
double NoteFrequency(int n);

// Plays a music-macro string on the speaker. In the foreground it waits until the tones
// have sounded; in the background (MB) it returns at once.
void Play(std::string_view mml);

// The 800 Hz quarter-second beep, in the foreground. Front ends receive it as a tune
// whose text is "BEEP".
void Beep();

// Resets the persistent music state (for tests).
void ResetSpeaker();

}  // namespace pc
