#include "pc/frontends/tty/tty_graphics.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "pc/machine/cp437.h"
#include "pc/machine/render.h"
#include "pc/frontends/tty/tty_output.h"

namespace pc::tty {
namespace {

constexpr uint32_t kUnknown = 0xFFFFFFFF;

int Red(uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }
int Green(uint32_t rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
int Blue(uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }

// The 16 attributes of the picture as RGB, through its palette.
std::array<uint32_t, 16> AttributeColours(const Picture& picture) {
    std::array<uint32_t, 16> rgb{};
    for (int a = 0; a < 16; ++a) rgb[a] = EgaRgb(picture.palette[a] & 63);
    return rgb;
}

// Index of the xterm 256-colour palette nearest to an RGB colour. Layout of that palette:
// 16..231 a 6x6x6 cube of levels 0, 95, 135, 175, 215, 255 (index 16 + 36r + 6g + b),
// 232..255 greys 8, 18, ..., 238.
int Nearest256(uint32_t rgb) {
    static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    auto nearestLevel = [](int v) {
        int best = 0;
        for (int i = 1; i < 6; ++i) {
            if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v)) best = i;
        }
        return best;
    };
    auto distance = [&](int r, int g, int b) {
        int dr = r - Red(rgb), dg = g - Green(rgb), db = b - Blue(rgb);
        return dr * dr + dg * dg + db * db;
    };
    int r = nearestLevel(Red(rgb)), g = nearestLevel(Green(rgb)), b = nearestLevel(Blue(rgb));
    int best = 16 + 36 * r + 6 * g + b;
    int bestDistance = distance(kLevels[r], kLevels[g], kLevels[b]);
    int average = (Red(rgb) + Green(rgb) + Blue(rgb)) / 3;
    int grey = std::clamp((average - 8 + 5) / 10, 0, 23);
    int level = 8 + 10 * grey;
    if (distance(level, level, level) < bestDistance) best = 232 + grey;
    return best;
}

// The picture reduced to width x height pixels, each the average of the source pixels
// it covers.
std::vector<uint32_t> Reduce(const Picture& picture, int width, int height) {
    std::array<uint32_t, 16> colours = AttributeColours(picture);
    std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0);
    const int sw = picture.width, sh = picture.height;
    for (int y = 0; y < height; ++y) {
        int y0 = y * sh / height, y1 = std::max(y0 + 1, (y + 1) * sh / height);
        for (int x = 0; x < width; ++x) {
            int x0 = x * sw / width, x1 = std::max(x0 + 1, (x + 1) * sw / width);
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1 && sy < sh; ++sy) {
                const uint8_t* row = picture.pixels + static_cast<size_t>(sy) * sw;
                for (int sx = x0; sx < x1 && sx < sw; ++sx) {
                    uint32_t c = colours[row[sx] & 15];
                    r += (c >> 16) & 0xFF;
                    g += (c >> 8) & 0xFF;
                    b += c & 0xFF;
                    ++n;
                }
            }
            if (n) out[static_cast<size_t>(y) * width + x] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
        }
    }
    return out;
}

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

}  // namespace

ColourDepth DepthFromColorTerm(const char* value) {
    if (value && (std::strcmp(value, "truecolor") == 0 || std::strcmp(value, "24bit") == 0)) {
        return ColourDepth::TrueColour;
    }
    return ColourDepth::Palette256;
}

bool HasSixel(const std::vector<int>& attributes) {
    // The first number is the terminal's class; the attributes follow it.
    return std::find(attributes.begin() + (attributes.empty() ? 0 : 1), attributes.end(), 4) !=
           attributes.end();
}

void BlockPictureSize(int columns, int rows, int& width, int& height) {
    // A cell is about twice as high as wide, so its two halves are square pixels:
    // a 4:3 picture of w x 2h pixels has w = 8h / 3.
    height = std::max(1, std::min(rows, columns * 3 / 8));
    width = std::max(1, std::min(columns, height * 8 / 3));
}

uint32_t BlockPainter::Quantise(uint32_t rgb) const {
    return depth_ == ColourDepth::TrueColour ? rgb : static_cast<uint32_t>(Nearest256(rgb));
}

void BlockPainter::AppendColour(std::string& out, bool foreground, uint32_t colour) const {
    out += foreground ? "38;" : "48;";
    if (depth_ == ColourDepth::TrueColour) {
        out += "2;";
        AppendNumber(out, Red(colour));
        out += ';';
        AppendNumber(out, Green(colour));
        out += ';';
        AppendNumber(out, Blue(colour));
    } else {
        out += "5;";
        AppendNumber(out, static_cast<int>(colour));
    }
}

void BlockPainter::Paint(const Picture& picture, int width, int height, std::string& out) {
    // Any pixel change marks the whole picture changed, so the cells are diffed here.
    if (!valid_ || width != width_ || height != height_) {
        out += "\x1b[0m\x1b[?25l\x1b[2J";
        width_ = width;
        height_ = height;
        shown_.assign(static_cast<size_t>(width) * height * 2, kUnknown);
        valid_ = true;
    }
    std::vector<uint32_t> pixels = Reduce(picture, width, height * 2);
    uint32_t fg = kUnknown, bg = kUnknown;  // the terminal's colours, unknown at first
    for (int row = 0; row < height; ++row) {
        bool placed = false;  // the cursor stands at the current column
        for (int column = 0; column < width; ++column) {
            uint32_t upper = Quantise(pixels[static_cast<size_t>(2 * row) * width + column]);
            uint32_t lower = Quantise(pixels[static_cast<size_t>(2 * row + 1) * width + column]);
            uint32_t* shown = &shown_[(static_cast<size_t>(row) * width + column) * 2];
            if (shown[0] == upper && shown[1] == lower) {
                placed = false;
                continue;
            }
            shown[0] = upper;
            shown[1] = lower;
            if (!placed) AppendMoveTo(out, row + 1, column + 1);
            placed = true;
            // One colour: a blank in that background; two: the upper half block.
            bool needFg = upper != lower && fg != upper;
            bool needBg = bg != lower;
            if (needFg || needBg) {
                out += "\x1b[";
                if (needFg) AppendColour(out, true, upper);
                if (needFg && needBg) out += ';';
                if (needBg) AppendColour(out, false, lower);
                out += 'm';
                if (needFg) fg = upper;
                bg = lower;
            }
            if (upper == lower) out += ' ';
            else AppendUtf8(out, U'\u2580');
        }
    }
}

void SixelImageSize(int columns, int rows, int pixelWidth, int pixelHeight, int maxWidth, int maxHeight,
                    int& width, int& height) {
    int cellWidth = pixelWidth > 0 ? pixelWidth / columns : 8;
    int cellHeight = pixelHeight > 0 ? pixelHeight / rows : 16;
    width = std::min({cellWidth * columns, cellHeight * (rows - 1) * 4 / 3, 1280});
    width = std::max(width, 64);
    if (maxWidth > 0 && maxHeight > 0) width = std::max(std::min({width, maxWidth, maxHeight * 4 / 3}), 4);
    height = width * 3 / 4;
}

void AppendSixelImage(const Picture& picture, int width, int height, std::string& out) {
    std::array<uint32_t, 16> colours = AttributeColours(picture);
    out += "\x1b[?25l\x1b[H\x1bPq\"1;1;";
    AppendNumber(out, width);
    out += ';';
    AppendNumber(out, height);
    // Colour registers 0..15 are the attributes, in percent of full intensity.
    for (int a = 0; a < 16; ++a) {
        out += '#';
        AppendNumber(out, a);
        out += ";2;";
        AppendNumber(out, (Red(colours[a]) * 100 + 127) / 255);
        out += ';';
        AppendNumber(out, (Green(colours[a]) * 100 + 127) / 255);
        out += ';';
        AppendNumber(out, (Blue(colours[a]) * 100 + 127) / 255);
    }

    // Nearest source pixel of each image pixel, as an attribute.
    std::vector<uint8_t> image(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = picture.pixels + static_cast<size_t>(y * picture.height / height) * picture.width;
        for (int x = 0; x < width; ++x) image[static_cast<size_t>(y) * width + x] = row[x * picture.width / width] & 15;
    }

    // Bands of six rows; in each, one pass per colour present, run-length coded.
    std::vector<uint8_t> sixels(width);
    for (int top = 0; top < height; top += 6) {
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
                    if (image[static_cast<size_t>(top + j) * width + x] == a) bits |= static_cast<uint8_t>(1 << j);
                }
                sixels[x] = bits;
            }
            if (!firstPass) out += '$';
            firstPass = false;
            out += '#';
            AppendNumber(out, a);
            int end = width;  // empty sixels at the end of the pass are left out
            while (end > 0 && sixels[end - 1] == 0) --end;
            for (int x = 0; x < end;) {
                int run = 1;
                while (x + run < end && sixels[x + run] == sixels[x]) ++run;
                char c = static_cast<char>('?' + sixels[x]);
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
