/*
 * Encodes a picture of palette indexes as sixel data, and works out from what the terminal reports
 * which colours and image size suit it. SixelImageSize gives the dimensions that AppendSixelImage
 * takes; the latter samples the pixels to that size and codes them in bands of six rows. No state
 * is kept between calls, and output is appended to the caller's string.
 */
#include "pc/frontends/tty/tty_graphics.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "pc/frontends/tty/tty_output.h"
#include "pc/machine/cp437.h"
#include "pc/machine/render.h"

namespace pc::tty {
namespace {

int Red(uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }
int Green(uint32_t rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
int Blue(uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

}  // namespace

std::array<uint32_t, 16> AttributeColours(const Picture& picture) {
    std::array<uint32_t, 16> rgb{};
    // The mask keeps the number within the 64 EGA colours whatever the upper two bits of the entry
    // hold.
    for (int a = 0; a < 16; ++a) rgb[a] = EgaRgb(picture.palette[a] & 63);
    return rgb;
}

ColourDepth DepthFromColorTerm(const char* value) {
    // An unset variable comes as null, which strcmp must not get.
    if (value && (std::strcmp(value, "truecolor") == 0 || std::strcmp(value, "24bit") == 0)) {
        return ColourDepth::TrueColour;
    }
    return ColourDepth::Palette256;
}

// An answer of {62, 4, 22} gives true, but {4} alone gives false, as that 4 stands in the class
// position. An empty list needs the offset 0, since stepping past its end is undefined.
bool HasSixel(const std::vector<int>& attributes) {
    // The first number is the terminal's class; the attributes follow it.
    return std::find(attributes.begin() + (attributes.empty() ? 0 : 1), attributes.end(), 4) !=
           attributes.end();
}

void SixelImageSize(int columns, int rows, int pixelWidth, int pixelHeight, int maxWidth,
                    int maxHeight, int& width, int& height) {
    int cellWidth = pixelWidth > 0 ? pixelWidth / columns : 8;
    int cellHeight = pixelHeight > 0 ? pixelHeight / rows : 16;
    // For 80x25 cells of unknown pixel size the limits are 640, 16 * 24 * 4 / 3 = 512 and 1280, so
    // the image is 512x384, just 24 rows high.
    width = std::min({cellWidth * columns, cellHeight * (rows - 1) * 4 / 3, 1280});
    // This minimum comes before the terminal's own limit, which may still bring the width down to
    // 4, where the height is 3.
    width = std::max(width, 64);
    if (maxWidth > 0 && maxHeight > 0)
        width = std::max(std::min({width, maxWidth, maxHeight * 4 / 3}), 4);
    height = width * 3 / 4;
}

void AppendSixelImage(const Picture& picture, int width, int height, std::string& out) {
    std::array<uint32_t, 16> colours = AttributeColours(picture);
    // A sixel image starts at the cursor, hence the move home. The cursor stays hidden afterwards.
    out += "\x1b[?25l\x1b[H\x1bPq\"1;1;";
    AppendNumber(out, width);
    out += ';';
    AppendNumber(out, height);
    // Colour registers 0..15 are the attributes, in percent of full intensity.
    for (int a = 0; a < 16; ++a) {
        out += '#';
        AppendNumber(out, a);
        out += ";2;";
        // Adding 127 rounds to the nearest percent: 170 gives 17127 / 255 = 67.
        AppendNumber(out, (Red(colours[a]) * 100 + 127) / 255);
        out += ';';
        AppendNumber(out, (Green(colours[a]) * 100 + 127) / 255);
        out += ';';
        AppendNumber(out, (Blue(colours[a]) * 100 + 127) / 255);
    }

    // Nearest source pixel of each image pixel, as an attribute.
    std::vector<uint8_t> image(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Multiplying before dividing keeps the fraction: row 383 of 384 in a 200-row picture is
        // 76600 / 384 = 199, the last one.
        const uint8_t* row =
            picture.pixels + static_cast<size_t>(y * picture.height / height) * picture.width;
        for (int x = 0; x < width; ++x)
            image[static_cast<size_t>(y) * width + x] = row[x * picture.width / width] & 15;
    }

    // Bands of six rows; in each, one pass per colour present, run-length coded.
    std::vector<uint8_t> sixels(width);
    for (int top = 0; top < height; top += 6) {
        // The last band may be shorter: a height of 100 leaves it 4 rows.
        int bandHeight = std::min(6, height - top);
        bool used[16] = {};
        for (int y = top; y < top + bandHeight; ++y) {
            for (int x = 0; x < width; ++x) used[image[static_cast<size_t>(y) * width + x]] = true;
        }
        bool firstPass = true;
        for (int a = 0; a < 16; ++a) {
            if (!used[a]) continue;
            for (int x = 0; x < width; ++x) {
                uint8_t bits = 0;
                for (int j = 0; j < bandHeight; ++j) {
                    if (image[static_cast<size_t>(top + j) * width + x] == a)
                        bits |= static_cast<uint8_t>(1 << j);
                }
                sixels[x] = bits;
            }
            // '$' returns to the left edge of the same band, so the next colour fills in pixels
            // the earlier passes left unset; '-' goes on to the next band.
            if (!firstPass) out += '$';
            firstPass = false;
            out += '#';
            AppendNumber(out, a);
            int end = width;  // empty sixels at the end of the pass are left out
            while (end > 0 && sixels[end - 1] == 0) --end;
            for (int x = 0; x < end;) {
                int run = 1;
                while (x + run < end && sixels[x + run] == sixels[x]) ++run;
                // Six bits give 0..63, so the characters run from '?' to '~'.
                char c = static_cast<char>('?' + sixels[x]);
                // A repeat takes at least three bytes ("!4~"), so it saves nothing for runs up to
                // 3.
                if (run > 3) {
                    out += '!';
                    AppendNumber(out, run);
                    out += c;
                } else {
                    out.append(run, c);
                }
                x += run;
            }
        }
        out += '-';
    }
    out += "\x1b\\";
}

}  // namespace pc::tty
