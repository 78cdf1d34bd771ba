// The front end as the machine sees it: the picture it presents and the calls it answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/speaker.h"

namespace pc {

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

// Columns first..last (0-based, inclusive) of one row changed since the last present.
struct RowDamage {
    int row = 0;  // 0-based
    int first = 0;
    int last = -1;
};

// A character standing in graphics as a glyph of the machine's font, whole: the top-left
// pixel of its cell, the glyph's height (8 or 14 rows), the character and its pixel value.
// Its other pixels in the cell are attribute 0.
struct GraphicsGlyph {
    int x = 0, y = 0;
    int height = 8;
    uint8_t ch = ' ';
    uint8_t attribute = 0;
    bool operator==(const GraphicsGlyph&) const = default;
};

// What the monitor shows. Front ends read it in Present and must not keep the pointers.
struct Picture {
    int mode = 0;                         // kModeText, kModeCga640x200 or kModeEga640x350
    int rows = 25;                        // text rows (also the character height of graphics text)
    const Cell* cells = nullptr;          // text: rows * 80 cells of the visible page (graphics:
                                          // the characters written there, for read-back and dumps)
    const uint8_t* pixels = nullptr;      // graphics: width * height attributes
    int width = 0, height = 0;            // graphics size in pixels
    uint8_t palette[16] = {};             // attribute -> EGA colour 0..63
    int cursorRow = 1, cursorColumn = 1;  // 1-based
    bool cursorVisible = false;
    bool fullRedraw = true;             // the whole picture changed (mode, page, palette...)
    std::vector<RowDamage> damage;      // text mode: cells changed since the last present
                                        // (with fullRedraw, every row)
    std::vector<GraphicsGlyph> glyphs;  // graphics: the characters drawn as glyphs (by the
                                        // machine's graphics text or as 8x8 glyph images)
                                        // that still stand whole, by y, then x
};

// Long operations check for trap keys after every step, tens of thousands of times a
// second; asking the window system or the terminal each time would cost far more than
// the steps. A key is still seen within this many seconds.
inline constexpr double kTrapPollInterval = 0.001;

// A front end: window, terminal or headless script runner.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Seconds since the front end started: real, or virtual for headless.
    virtual double Seconds() = 0;

    // The program checks the keyboard: deliver pending input through pc::PushKey.
    // Must not block. (Headless delivers at most one scripted key, and only when the
    // type-ahead buffer is empty.)
    virtual void PollInput() = 0;

    // A long operation checks for its trap keys (e.g. Esc to interrupt it). Live front ends
    // deliver input as in PollInput, asking the host at most every kTrapPollInterval; a
    // scripted one delivers its next key only when that key is trapped, so an ordinary
    // key waits for the read it was written for.
    virtual void PollTrapInput() { PollInput(); }

    // The program waits: pump events (keys go to pc::PushKey) and sleep at most
    // `seconds`, returning early when input arrived. Headless advances its clock.
    virtual void Wait(double seconds) = 0;

    // Shows the picture. Called only when something changed, at most ~60 times a second.
    virtual void Present(const Picture& picture) = 0;

    // Whether the picture may be seen within `seconds` from now. A window or a terminal
    // always shows it; a scripted run only when a dump can fall due in that time.
    virtual bool PictureSeenWithin(double seconds) {
        (void)seconds;
        return true;
    }

    // Tones from the speaker; background tunes must not block the caller.
    virtual void PlayTones(std::string_view mml, const Tune& tune) {
        (void)mml;
        (void)tune;
    }

    // A program (or the whole machine) is ending with `status`.
    virtual void Shutdown(int status) { (void)status; }
};

}  // namespace pc
