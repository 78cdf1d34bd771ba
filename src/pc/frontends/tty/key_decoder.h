// Terminal input bytes to PC key events: xterm/VT escape sequences, control characters,
// UTF-8 text, and the stand-ins for keys some terminals cannot send.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/keyboard.h"

namespace pc::tty {

// The bytes read from the terminal and not yet decoded. Get takes the next byte (-1 when
// none is there yet); Unget gives back the byte just taken, so a parse that fails leaves
// the input as it found it.
class ByteReader {
public:
    void Feed(std::string_view bytes);
    int Get();
    void Unget();
    bool Empty() const { return position_ == bytes_.size(); }
    size_t Position() const { return position_; }
    void Rewind(size_t position) { position_ = position; }

private:
    std::string bytes_;
    size_t position_ = 0;
};

struct Decoded {
    enum Kind {
        Nothing,           // no byte left
        NeedMore,          // the bytes begin a sequence that is not complete yet (given back)
        Key,               // `key` is a key press
        Ignored,           // a complete sequence that means no key (skipped)
        DeviceAttributes,  // the terminal's answer to ESC [ c; attribute numbers in `params`
        SixelGeometry,     // the terminal's largest sixel image (answer to ESC [ ? 2 ; 1 ; 0 S):
                           // `params` is {width, height} in pixels
    };
    Kind kind = Nothing;
    KeyEvent key;
    std::vector<int> params;
};

// Decodes the next item. `idle`: no more bytes are coming soon (the ~40 ms after an ESC
// have passed), so an incomplete sequence is decided now: a lone ESC is the Esc key and an
// ESC that began nothing known is the Alt prefix or Esc followed by the bytes after it.
Decoded DecodeNext(ByteReader& in, bool idle);

// The keys a terminal may be unable to send and what to type instead, for the user's guide.
struct KeyAlternative {
    const char* bytes;    // what the terminal sends for the stand-in
    const char* typed;    // the stand-in, in words
    const char* meaning;  // the PC key it gives
    uint8_t scan;
    uint8_t shift;
};
const std::vector<KeyAlternative>& KeyAlternatives();

}  // namespace pc::tty
