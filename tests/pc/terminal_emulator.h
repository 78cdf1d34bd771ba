// Test helpers for terminal output: a terminal emulator in memory, and a sixel reader.
#pragma once

#include <vterm.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "pc/machine/cp437.h"

namespace pc::testing {

// A terminal emulator in memory.
class Terminal {
public:
    // libvterm takes rows before columns, the order of this class's other calls too.
    Terminal(int rows, int columns) : vt_(vterm_new(rows, columns)) {
        // Has to be on before the first Feed, or each byte of a multi-byte character would become
        // a character of its own.
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        callbacks_.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
            if (prop == VTERM_PROP_CURSORVISIBLE)
                static_cast<Terminal*>(user)->cursorVisible = value->boolean;
            return 1;
        };
        // The library keeps both addresses, callbacks_ and this, so the object must stay where it
        // was built; hence the deleted copies.
        vterm_screen_set_callbacks(screen_, &callbacks_, this);
        // Without this the library ignores a switch to the alternate screen.
        vterm_screen_enable_altscreen(screen_, 1);
        vterm_screen_reset(screen_, 1);
    }
    ~Terminal() { vterm_free(vt_); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void Feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }
    void Resize(int rows, int columns) { vterm_set_size(vt_, rows, columns); }

    VTermScreenCell Cell(int row, int column) const {  // 0-based
        VTermScreenCell cell{};
        // A position off the grid leaves the cell zeroed, which Char then reads as a space.
        vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
        return cell;
    }
    // Gives the cell's first code point alone. A cell never written holds 0 and reads as a space,
    // so it compares equal to a written blank.
    char32_t Char(int row, int column) const {
        char32_t c = Cell(row, column).chars[0];
        return c == 0 ? U' ' : c;
    }
    std::string RowText(int row, int columns) const {
        std::string text;
        for (int c = 0; c < columns; ++c) pc::AppendUtf8(text, Char(row, c));
        return text;
    }
    // The colour as RGB; the 256 palette as xterm defines it (this library's own cube differs).
    uint32_t Rgb(VTermColor colour) const {
        // Entries 16 to 231 are a 6x6x6 cube with red the slowest digit: 196 gives i = 180, levels
        // 5, 0, 0, so 0xFF0000. From 232 on come greys in steps of 10: 232 is 0x080808, 255 is
        // 0xEEEEEE.
        if (VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx >= 16) {
            static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
            int i = colour.indexed.idx - 16;
            if (i >= 216) return 0x010101u * static_cast<uint32_t>(8 + 10 * (i - 216));
            return (uint32_t(kLevels[i / 36]) << 16) | (uint32_t(kLevels[i / 6 % 6]) << 8) |
                   kLevels[i % 6];
        }
        // Entries below 16 and direct colours go through the library, which rewrites the local
        // copy in place.
        vterm_screen_convert_color_to_rgb(screen_, &colour);
        return (uint32_t(colour.rgb.red) << 16) | (uint32_t(colour.rgb.green) << 8) |
               colour.rgb.blue;
    }
    VTermPos Cursor() const {
        VTermPos pos{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
        return pos;
    }

    bool cursorVisible = true;

private:
    VTerm* vt_;
    VTermScreen* screen_;
    VTermScreenCallbacks callbacks_{};
};

// A direct RGB colour gives -1, which equals no palette number, so a comparison with an expected
// index fails.
inline int IndexOf(const VTermColor& colour) {
    return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -1;
}

// A sixel image read back: the colour register of each pixel and the registers' colours.
struct SixelImage {
    int width = 0, height = 0;
    std::map<int, std::array<int, 3>> registers;
    std::vector<int> pixels;  // register per pixel, -1 where nothing was drawn
};

// Walks the data once with p. Without an ESC P the image stays 0x0 with no pixels.
inline SixelImage DecodeSixel(const std::string& data) {
    SixelImage image;
    size_t p = data.find("\x1bP");
    if (p == std::string::npos) return image;
    p = data.find('q', p) + 1;
    size_t end = data.find("\x1b\\", p);
    auto number = [&]() {
        int n = 0;
        while (p < end && data[p] >= '0' && data[p] <= '9') n = n * 10 + (data[p++] - '0');
        return n;
    };
    int colour = 0, x = 0, band = 0;
    while (p < end) {
        char c = data[p++];
        if (c == '"') {
            // The first two numbers, the pixel aspect, are read only to step over them. The size
            // must come before any drawing, since pixels outside it are dropped.
            number(), ++p, number(), ++p;
            image.width = number(), ++p;
            image.height = number();
            image.pixels.assign(static_cast<size_t>(image.width) * image.height, -1);
        } else if (c == '#') {
            colour = number();
            // "#5" only selects register 5; "#5;2;r;g;b" defines it as well. The colour parts are
            // stored as sent, in percent.
            if (data[p] == ';') {
                ++p;
                number(), ++p;
                int r = number();
                ++p;
                int g = number();
                ++p;
                int b = number();
                image.registers[colour] = {r, g, b};
            }
        } else if (c == '$') {
            // Back to the left edge of the same band, so another colour can be laid over it.
            x = 0;
        } else if (c == '-') {
            x = 0;
            ++band;
        } else if (c == '!' || (c >= '?' && c <= '~')) {
            int count = 1;
            if (c == '!') {
                count = number();
                c = data[p++];
            }
            // '?' is 0 and draws nothing, '~' is 63 and sets six pixels, with bit 0 at the top.
            int bits = c - '?';
            for (int i = 0; i < count; ++i, ++x) {
                for (int j = 0; j < 6; ++j) {
                    int y = band * 6 + j;
                    // A band may reach past the picture: with 350 rows band 58 covers 348 to 353,
                    // and the last four rows are dropped.
                    if ((bits >> j & 1) && x < image.width && y < image.height) {
                        image.pixels[static_cast<size_t>(y) * image.width + x] = colour;
                    }
                }
            }
        }
    }
    return image;
}

}  // namespace pc::testing
