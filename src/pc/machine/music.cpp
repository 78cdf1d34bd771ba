// The music-macro language of the era's PLAY statement, parsed into tones.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "pc/machine/speaker.h"

namespace pc {
namespace {

constexpr int kHighestNote = 84;  // B of octave 6
constexpr int kNoteA3 = 46;       // 440 Hz

// Semitones above C of the note letters A..G.
constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The next character that is not blank, upper-cased; 0 at the end.
    char Next() {
        SkipBlanks();
        return pos_ < text_.size()
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++])))
                   : 0;
    }
    char Peek() {
        SkipBlanks();
        return pos_ < text_.size()
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])))
                   : 0;
    }
    // A decimal number, if one follows. Overlong numbers saturate instead of overflowing.
    std::optional<int> Number() {
        SkipBlanks();
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
            return std::nullopt;
        int value = 0;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = std::min(value * 10 + (text_[pos_++] - '0'), 1000000);
        }
        return value;
    }
    // How many dots follow.
    int Dots() {
        int dots = 0;
        while (Peek() == '.') {
            ++pos_;
            ++dots;
        }
        return dots;
    }

private:
    void SkipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    std::string_view text_;
    size_t pos_ = 0;
};

// Length of a note in seconds: a whole note lasts four beats; each dot adds half again.
double Duration(int length, int dots, const MusicState& state) {
    return 240.0 / state.tempo / length * std::pow(1.5, dots);
}

// A length given after a note or pause; out of range or missing: the current length.
int LengthOrDefault(std::optional<int> given, const MusicState& state) {
    return given && *given >= 1 && *given <= 64 ? *given : state.length;
}

void AddNote(Tune& tune, int note, double seconds, const MusicState& state) {
    Tone tone;
    if (note == 0) {
        tone.seconds = seconds;  // a rest: articulation does not shorten it
    } else {
        tone.hertz = NoteFrequency(note);
        tone.seconds = seconds * state.fraction;
        tone.gap = seconds - tone.seconds;
    }
    tune.tones.push_back(tone);
}

}  // namespace

double NoteFrequency(int n) {
    if (n < 1 || n > kHighestNote) return 0;
    return 440.0 * std::pow(2.0, (n - kNoteA3) / 12.0);
}

Tune ParseMusic(std::string_view mml, MusicState& state) {
    Tune tune;
    Reader in(mml);
    for (char c = in.Next(); c != 0; c = in.Next()) {
        if (c >= 'A' && c <= 'G') {
            int semitone = kLetterSemitone[c - 'A'];
            const char accidental = in.Peek();
            if (accidental == '#' || accidental == '+') {
                ++semitone;
                in.Next();
            } else if (accidental == '-') {
                --semitone;
                in.Next();
            }
            const int length = LengthOrDefault(in.Number(), state);
            const int dots = in.Dots();
            // C- of octave 0 and B+ of octave 6 stay on the keyboard's ends.
            const int note = std::clamp(state.octave * 12 + semitone + 1, 1, kHighestNote);
            AddNote(tune, note, Duration(length, dots, state), state);
        } else if (c == 'N') {
            const std::optional<int> note = in.Number();
            const int dots = in.Dots();
            if (note && *note <= kHighestNote)
                AddNote(tune, *note, Duration(state.length, dots, state), state);
        } else if (c == 'P') {
            const int length = LengthOrDefault(in.Number(), state);
            const int dots = in.Dots();
            AddNote(tune, 0, Duration(length, dots, state), state);
        } else if (c == 'O') {
            if (const std::optional<int> octave = in.Number()) state.octave = std::min(*octave, 6);
        } else if (c == '>') {
            state.octave = std::min(state.octave + 1, 6);
        } else if (c == '<') {
            state.octave = std::max(state.octave - 1, 0);
        } else if (c == 'L') {
            const std::optional<int> length = in.Number();
            if (length && *length >= 1 && *length <= 64) state.length = *length;
        } else if (c == 'T') {
            const std::optional<int> tempo = in.Number();
            if (tempo && *tempo >= 32 && *tempo <= 255) state.tempo = *tempo;
        } else if (c == 'M') {
            switch (in.Peek()) {
                case 'N': state.fraction = 0.875; break;
                case 'L': state.fraction = 1.0; break;
                case 'S': state.fraction = 0.75; break;
                case 'F': state.background = false; break;
                case 'B': state.background = true; break;
                default: continue;  // a lone M: skipped like any unknown character
            }
            in.Next();
        }
        // Anything else (unknown letters, ';', stray digits) is skipped.
    }
    tune.background = state.background;
    return tune;
}

}  // namespace pc
