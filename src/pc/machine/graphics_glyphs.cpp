// Which characters stand in the graphics picture as glyphs of the machine's font: noted
// where they are drawn, checked against the pixels when a picture is taken. A front end
// that cannot show the pixels finely (a terminal without sixels) shows them as characters.
#include <algorithm>
#include <unordered_map>

#include "font.h"
#include "video_state.h"

namespace pc::detail {
namespace {

bool Before(const GraphicsGlyph& g, int x, int y) { return g.y < y || (g.y == y && g.x < x); }

// Where the glyph at (x, y) stands or would stand in the ordered list.
std::vector<GraphicsGlyph>::iterator Place(std::vector<GraphicsGlyph>& glyphs, int x, int y) {
    return std::lower_bound(glyphs.begin(), glyphs.end(), 0,
                            [&](const GraphicsGlyph& g, int) { return Before(g, x, y); });
}

void Forget(int x, int y) {
    auto& glyphs = Video().glyphs;
    const auto at = Place(glyphs, x, y);
    if (at != glyphs.end() && at->x == x && at->y == y) glyphs.erase(at);
}

// The 8 rows of a glyph as one number, first row in the high byte.
uint64_t RowsKey(const uint8_t* rows) {
    uint64_t key = 0;
    for (int r = 0; r < 8; ++r) key = key << 8 | rows[r];
    return key;
}

// The character of each glyph of the 8x8 font; where two look alike, the lower code.
const std::unordered_map<uint64_t, uint8_t>& CharacterOfGlyph() {
    static const std::unordered_map<uint64_t, uint8_t> table = [] {
        std::unordered_map<uint64_t, uint8_t> t;
        for (int ch = 255; ch >= 1; --ch) {
            const uint64_t key = RowsKey(Glyph8x8(static_cast<uint8_t>(ch)));
            if (key != 0) t[key] = static_cast<uint8_t>(ch);
        }
        return t;
    }();
    return table;
}

bool StandsWhole(const VideoState& v, const GraphicsGlyph& g) {
    if (g.x < 0 || g.y < 0 || g.x + 8 > v.width || g.y + g.height > v.height) return false;
    const uint8_t* glyph = g.height == 14 ? Glyph8x14(g.ch) : Glyph8x8(g.ch);
    for (int r = 0; r < g.height; ++r) {
        const uint8_t* pixel = &v.frame[static_cast<size_t>(g.y + r) * v.width + g.x];
        for (int c = 0; c < 8; ++c) {
            if (pixel[c] != ((glyph[r] & (0x80 >> c)) ? g.attribute : 0)) return false;
        }
    }
    return true;
}

}  // namespace

void NoteGlyph(int x, int y, int height, uint8_t ch, uint8_t attribute) {
    auto& glyphs = Video().glyphs;
    const uint8_t* rows = height == 14 ? Glyph8x14(ch) : Glyph8x8(ch);
    bool blank = true;
    for (int r = 0; r < height; ++r) blank = blank && rows[r] == 0;
    if (blank || attribute == 0) return Forget(x, y);
    const GraphicsGlyph glyph{x, y, height, ch, attribute};
    const auto at = Place(glyphs, x, y);
    if (at != glyphs.end() && at->x == x && at->y == y) *at = glyph;
    else glyphs.insert(at, glyph);
}

void NoteGlyphImage(int x, int y, const uint8_t* pixels, int pitch) {
    uint8_t ink = 0;
    uint8_t rows[8] = {};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const uint8_t p = pixels[static_cast<size_t>(r) * pitch + c];
            if (p == 0) continue;
            if (ink != 0 && p != ink) return;  // two colours: a picture, not a character
            ink = p;
            rows[r] |= static_cast<uint8_t>(0x80 >> c);
        }
    }
    const auto& table = CharacterOfGlyph();
    const auto found = table.find(RowsKey(rows));
    if (found == table.end()) return Forget(x, y);
    NoteGlyph(x, y, 8, found->second, ink);
}

void ScrollGlyphs(int first, int end, int by) {
    auto& glyphs = Video().glyphs;
    // Those of the first `by` rows go; the rest move up and stay in order.
    std::erase_if(glyphs, [&](const GraphicsGlyph& g) { return g.y >= first && g.y < first + by; });
    for (GraphicsGlyph& g : glyphs) {
        if (g.y >= first && g.y < end) g.y -= by;
    }
}

std::vector<GraphicsGlyph> StandingGlyphs() {
    auto& v = Video();
    std::erase_if(v.glyphs, [&](const GraphicsGlyph& g) { return !StandsWhole(v, g); });
    return v.glyphs;
}

}  // namespace pc::detail
