#include "pc/frontends/tty/tty_blocks.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "pc/frontends/tty/graphics_text.h"
#include "pc/frontends/tty/tty_output.h"
#include "pc/machine/cp437.h"
#include "pc/machine/render.h"
#include "pc/machine/text_screen.h"

namespace pc::tty {
namespace {

constexpr uint32_t kUnknown = 0xFFFFFFFF;

int Red(uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }
int Green(uint32_t rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
int Blue(uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }

// The quadrant block showing the foreground in the quarters of `mask` (bit 0 upper left,
// 1 upper right, 2 lower left, 3 lower right), the background elsewhere; 1..7 suffice,
// as the other masks are these with the colours swapped.
constexpr char32_t kQuadrants[8] = {U' ',      U'\u2598', U'\u259D', U'\u2580',
                                    U'\u2596', U'\u258C', U'\u259E', U'\u259B'};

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
    const std::array<uint32_t, 16> colours = AttributeColours(picture);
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
            if (n)
                out[static_cast<size_t>(y) * width + x] =
                    ((r / n) << 16) | ((g / n) << 8) | (b / n);
        }
    }
    return out;
}

// The mean of the colours of `members` (a mask over quarters) and their squared distance to it.
uint32_t Mean(const uint32_t (&quarters)[4], int members, long& error) {
    int n = 0, r = 0, g = 0, b = 0;
    for (int q = 0; q < 4; ++q) {
        if (!(members & (1 << q))) continue;
        ++n;
        r += Red(quarters[q]);
        g += Green(quarters[q]);
        b += Blue(quarters[q]);
    }
    r /= n;
    g /= n;
    b /= n;
    for (int q = 0; q < 4; ++q) {
        if (!(members & (1 << q))) continue;
        const long dr = Red(quarters[q]) - r, dg = Green(quarters[q]) - g,
                   db = Blue(quarters[q]) - b;
        error += dr * dr + dg * dg + db * db;
    }
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

}  // namespace

BlockShape ShapeForTerm(const char* term) {
    return term && std::strcmp(term, "linux") == 0 ? BlockShape::HalfBlocks : BlockShape::Quadrants;
}

void BlockPictureSize(int columns, int rows, int& width, int& height) {
    // A cell is about twice as high as wide: a 4:3 picture of `rows` rows is 8 * rows / 3 wide.
    height = std::max(1, rows);
    width = std::max(
        1, std::clamp(rows * 8 / 3, std::min(columns, kTextColumns), std::max(1, columns)));
}

uint32_t BlockPainter::Quantise(uint32_t rgb) const {
    return depth_ == ColourDepth::TrueColour ? rgb : static_cast<uint32_t>(Nearest256(rgb));
}

void BlockPainter::AppendColour(std::string& out, bool foreground, uint32_t colour) const {
    out += foreground ? "38;" : "48;";
    if (depth_ == ColourDepth::TrueColour) {
        out += "2;" + std::to_string(Red(colour)) + ';' + std::to_string(Green(colour)) + ';' +
               std::to_string(Blue(colour));
    } else {
        out += "5;" + std::to_string(colour);
    }
}

// One cell of the reduced picture: two pixels (half blocks) or four (quadrants), shown in
// the two colours that represent them best.
BlockPainter::ShownCell BlockPainter::BlockCell(const std::vector<uint32_t>& pixels, int pitch,
                                                int row, int column) const {
    if (shape_ == BlockShape::HalfBlocks) {
        const uint32_t upper = Quantise(pixels[static_cast<size_t>(2 * row) * pitch + column]);
        const uint32_t lower = Quantise(pixels[static_cast<size_t>(2 * row + 1) * pitch + column]);
        if (upper == lower) return {U' ', lower, lower};
        return {U'\u2580', upper, lower};
    }
    const size_t top = static_cast<size_t>(2 * row) * pitch + 2 * column;
    const uint32_t quarters[4] = {pixels[top], pixels[top + 1], pixels[top + pitch],
                                  pixels[top + pitch + 1]};
    // One colour, or the split into two groups that strays least from their means.
    long bestError = 0;
    uint32_t bestFore = 0, bestBack = Mean(quarters, 15, bestError);
    int bestMask = 0;
    for (int mask = 1; mask < 8 && bestError > 0; ++mask) {
        long error = 0;
        const uint32_t fore = Mean(quarters, mask, error), back = Mean(quarters, 15 & ~mask, error);
        if (error < bestError) {
            bestError = error;
            bestMask = mask;
            bestFore = fore;
            bestBack = back;
        }
    }
    const uint32_t fore = Quantise(bestFore), back = Quantise(bestBack);
    if (bestMask == 0 || fore == back) return {U' ', back, back};
    return {kQuadrants[bestMask], fore, back};
}

void BlockPainter::Paint(const Picture& picture, int width, int height, std::string& out) {
    // Any pixel change marks the whole picture changed, so the cells are diffed here.
    if (!valid_ || width != width_ || height != height_) {
        out += "\x1b[0m\x1b[?25l\x1b[2J";
        width_ = width;
        height_ = height;
        shown_.assign(static_cast<size_t>(width) * height, ShownCell{0, kUnknown, kUnknown});
        valid_ = true;
    }
    const int across = shape_ == BlockShape::Quadrants ? 2 : 1;
    const std::vector<uint32_t> pixels = Reduce(picture, width * across, height * 2);

    // The characters drawn as glyphs, in their colours on attribute 0's.
    const std::array<uint32_t, 16> colours = AttributeColours(picture);
    std::vector<ShownCell> text(static_cast<size_t>(width) * height);
    for (const PlacedCharacter& c : PlaceGraphicsText(picture, width, height)) {
        text[static_cast<size_t>(c.row) * width + c.column] = {
            Cp437ToUnicode(c.ch), Quantise(colours[c.attribute & 15]), Quantise(colours[0])};
    }

    uint32_t fg = kUnknown, bg = kUnknown;  // the terminal's colours, unknown at first
    for (int row = 0; row < height; ++row) {
        bool placed = false;  // the cursor stands at the current column
        for (int column = 0; column < width; ++column) {
            const size_t index = static_cast<size_t>(row) * width + column;
            const ShownCell cell =
                text[index].ch ? text[index] : BlockCell(pixels, width * across, row, column);
            if (shown_[index] == cell) {
                placed = false;
                continue;
            }
            shown_[index] = cell;
            if (!placed) AppendMoveTo(out, row + 1, column + 1);
            placed = true;
            // A blank shows only its background.
            const bool needFg = cell.ch != U' ' && fg != cell.foreground;
            const bool needBg = bg != cell.background;
            if (needFg || needBg) {
                out += "\x1b[";
                if (needFg) AppendColour(out, true, cell.foreground);
                if (needFg && needBg) out += ';';
                if (needBg) AppendColour(out, false, cell.background);
                out += 'm';
                if (needFg) fg = cell.foreground;
                bg = cell.background;
            }
            AppendUtf8(out, cell.ch);
        }
    }
}

}  // namespace pc::tty
