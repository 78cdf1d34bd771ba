// Build-time tool: converts the Linux console VGA fonts (PSF1 or PSF2, gzip-compressed,
// with a Unicode table) into the two 256-glyph CP437 tables of font.h.
//
//   zemro-fontgen FONT8x14.psf.gz FONT8x8.psf.gz OUTPUT.cpp
//
// Each CP437 byte is looked up by its code point (Cp437ToUnicode). Glyphs drawn here
// instead of taken from the fonts:
// - own_glyphs.h: the ones the console fonts lack or leave blank (U+20A7 peseta, U+2310
//   reversed not, U+221E infinity, U+2229 intersection, U+2261 identical to, and in the
//   14-row font U+207F superscript n and U+00B6 pilcrow); the four triangles 0x10, 0x11,
//   0x1E and 0x1F, which those fonts draw as arrows; and in the 8-row font the Greek
//   letters 0xE0, 0xE2..0xE5, 0xE7..0xEB, 0xED and 0xEE, which it draws as other shapes;
// - box_glyphs.h: the 29 box-drawing characters with double lines (0xB5..0xD8), which the
//   fonts show as single lines, composed on the geometry of the fonts' single lines.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "box_glyphs.h"
#include "own_glyphs.h"
#include "pc/machine/cp437.h"

namespace {

using namespace fontgen;

constexpr size_t kMaxFontBytes = 4 << 20;  // far above any console font

struct Font {
    int height = 0;
    std::vector<std::vector<uint8_t>> glyphs;  // `height` bytes each
    std::map<char32_t, int> byCodePoint;       // first glyph listing a code point
};

bool Fail(const std::string& message) {
    std::fprintf(stderr, "zemro-fontgen: %s\n", message.c_str());
    return false;
}

bool ReadGzip(const std::string& path, std::vector<uint8_t>& out) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) return Fail("cannot open " + path);
    uint8_t buffer[65536];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) {
        out.insert(out.end(), buffer, buffer + n);
        if (out.size() > kMaxFontBytes) {
            gzclose(file);
            return Fail(path + " is too large for a console font");
        }
    }
    const bool ok = n == 0;
    gzclose(file);
    return ok ? true : Fail("cannot decompress " + path);
}

uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence of a PSF2 Unicode table; nullopt on a malformed one.
std::optional<char32_t> NextUtf8(const std::vector<uint8_t>& d, size_t& at, size_t end) {
    const uint8_t lead = d[at];
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || at + extra >= end) return std::nullopt;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((d[at + k] & 0xC0) != 0x80) return std::nullopt;
        cp = cp << 6 | (d[at + k] & 0x3F);
    }
    at += extra + 1;
    return cp;
}

// PSF1: 2-byte magic, mode (bit 0: 512 glyphs, bits 1/2: Unicode table), height; glyphs of
// `height` bytes; the table lists per glyph 16-bit code points up to 0xFFFF, with 0xFFFE
// starting combining sequences, which we skip.
bool ParsePsf1(const std::vector<uint8_t>& d, Font& font) {
    const int mode = d[2];
    font.height = d[3];
    const size_t count = (mode & 1) ? 512 : 256;
    size_t at = 4;
    if (font.height == 0 || d.size() < at + count * font.height)
        return Fail("PSF1 file is truncated");
    for (size_t g = 0; g < count; ++g, at += font.height)
        font.glyphs.emplace_back(d.begin() + at, d.begin() + at + font.height);
    if (!(mode & 6)) return Fail("PSF1 font has no Unicode table");
    for (size_t g = 0; g < count; ++g) {
        bool sequence = false;
        for (;;) {
            if (at + 2 > d.size()) return Fail("PSF1 Unicode table is truncated");
            const uint16_t v = d[at] | d[at + 1] << 8;
            at += 2;
            if (v == 0xFFFF) break;
            if (v == 0xFFFE) sequence = true;
            else if (!sequence) font.byCodePoint.emplace(v, static_cast<int>(g));
        }
    }
    return true;
}

// PSF2: 32-byte little-endian header (magic, version, header size, flags with bit 0 for a
// Unicode table, glyph count, bytes per glyph, height, width); the table is UTF-8 with
// 0xFF ending each glyph's list and 0xFE starting combining sequences.
bool ParsePsf2(const std::vector<uint8_t>& d, Font& font) {
    if (d.size() < 32) return Fail("PSF2 header is truncated");
    const uint32_t headerSize = Le32(d, 8), flags = Le32(d, 12), count = Le32(d, 16),
                   glyphBytes = Le32(d, 20), height = Le32(d, 24), width = Le32(d, 28);
    if (width != 8 || height == 0 || height > 32 || glyphBytes != height)
        return Fail("PSF2 font is not 8 pixels wide");
    if (count == 0 || count > 4096 || headerSize < 32 || headerSize > d.size() ||
        d.size() - headerSize < static_cast<size_t>(count) * glyphBytes)
        return Fail("PSF2 file is truncated");
    if (!(flags & 1)) return Fail("PSF2 font has no Unicode table");
    font.height = static_cast<int>(height);
    size_t at = headerSize;
    for (uint32_t g = 0; g < count; ++g, at += glyphBytes)
        font.glyphs.emplace_back(d.begin() + at, d.begin() + at + glyphBytes);
    for (uint32_t g = 0; g < count; ++g) {
        bool sequence = false;
        for (;;) {
            if (at >= d.size()) return Fail("PSF2 Unicode table is truncated");
            if (d[at] == 0xFF) {
                ++at;
                break;
            }
            if (d[at] == 0xFE) {
                sequence = true;
                ++at;
                continue;
            }
            const auto cp = NextUtf8(d, at, d.size());
            if (!cp) return Fail("PSF2 Unicode table is malformed");
            if (!sequence) font.byCodePoint.emplace(*cp, static_cast<int>(g));
        }
    }
    return true;
}

bool LoadFont(const std::string& path, int wantHeight, Font& font) {
    std::vector<uint8_t> data;
    if (!ReadGzip(path, data)) return false;
    bool ok;
    if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) ok = ParsePsf1(data, font);
    else if (data.size() >= 4 && Le32(data, 0) == 0x864AB572) ok = ParsePsf2(data, font);
    else return Fail(path + " is not a PSF font");
    if (!ok) return Fail("cannot use " + path);
    if (font.height != wantHeight)
        return Fail(path + " has " + std::to_string(font.height) + " rows, expected " +
                    std::to_string(wantHeight));
    return true;
}

uint8_t RowBits(const char* row) {
    uint8_t bits = 0;
    for (int x = 0; x < 8; ++x)
        if (row[x] == '#') bits |= 0x80 >> x;
    return bits;
}

// NUL, space and the no-break space are the only characters drawn without ink.
bool IsBlankCharacter(int cp437) { return cp437 == 0x00 || cp437 == 0x20 || cp437 == 0xFF; }

bool HasInk(const std::vector<uint8_t>& glyph) {
    for (uint8_t row : glyph)
        if (row) return true;
    return false;
}

// Our glyph for a CP437 byte in the table of its height, or nullptr.
template <int Rows, size_t N>
const OwnGlyph<Rows>* FindOwn(const OwnGlyph<Rows> (&table)[N], int cp437) {
    for (const auto& g : table)
        if (g.cp437 == cp437) return &g;
    return nullptr;
}

// Where the single lines of the table lie: row r holds the horizontal line of 0xC4, columns
// c0 and c0 + 1 the vertical line of 0xB3; false when they are not shaped so.
bool SingleLineGeometry(int rows, const std::vector<uint8_t>& table, BoxGeometry& geometry) {
    const uint8_t* horizontal = &table[0xC4 * rows];
    const uint8_t* vertical = &table[0xB3 * rows];
    geometry = {rows, -1, -1};
    for (int y = 0; y < rows; ++y) {
        if (horizontal[y] == 0xFF && geometry.r < 0) geometry.r = y;
        else if (horizontal[y] != 0) return false;
        if (vertical[y] != vertical[0]) return false;
    }
    for (int x = 1; x + 3 <= 7; ++x)
        if (vertical[0] == (0xC0 >> x)) geometry.c0 = x;
    return geometry.r >= 2 && geometry.c0 >= 1;
}

bool DrawDoubleLines(int rows, std::vector<uint8_t>& table) {
    BoxGeometry geometry;
    if (!SingleLineGeometry(rows, table, geometry))
        return Fail("the single-line box glyphs of the " + std::to_string(rows) +
                    "-row font are not shaped as expected");
    for (const auto& g : kDoubleBoxGlyphs) {
        const std::vector<uint8_t> bits = DrawBoxGlyph(g, geometry);
        std::copy(bits.begin(), bits.end(), table.begin() + g.cp437 * rows);
    }
    return true;
}

// The 256 glyphs in CP437 order, `Rows` bytes each.
template <int Rows, size_t N>
bool Cp437Table(const Font& font, const OwnGlyph<Rows> (&own)[N], std::vector<uint8_t>& table) {
    table.assign(256 * Rows, 0);
    for (int b = 0; b < 256; ++b) {
        uint8_t* glyph = &table[b * Rows];
        const OwnGlyph<Rows>* mine = FindOwn(own, b);
        const auto found = font.byCodePoint.find(pc::Cp437ToUnicode(static_cast<uint8_t>(b)));
        const bool usable = found != font.byCodePoint.end() &&
                            (IsBlankCharacter(b) || HasInk(font.glyphs[found->second]));
        if (usable && !(mine && mine->always)) {
            std::memcpy(glyph, font.glyphs[found->second].data(), Rows);
        } else if (mine) {
            for (int y = 0; y < Rows; ++y) glyph[y] = RowBits(mine->rows[y]);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02X", b);
            return Fail(std::string("no glyph for CP437 byte 0x") + hex);
        }
    }
    return DrawDoubleLines(Rows, table);
}

void WriteTable(FILE* out, const char* name, const std::vector<uint8_t>& table, int height) {
    std::fprintf(out, "const uint8_t %s[256][%d] = {\n", name, height);
    for (int b = 0; b < 256; ++b) {
        std::fprintf(out, "    {");
        for (int y = 0; y < height; ++y)
            std::fprintf(out, "0x%02X%s", table[b * height + y], y + 1 < height ? ", " : "");
        std::fprintf(out, "},  // 0x%02X\n", b);
    }
    std::fprintf(out, "};\n\n");
}

// Writes beside the target and renames, so an interrupted build leaves no partial file.
bool WriteSource(const std::string& path, const std::vector<uint8_t>& t14,
                 const std::vector<uint8_t>& t8) {
    const std::string temp = path + ".tmp";
    FILE* out = std::fopen(temp.c_str(), "w");
    if (!out) return Fail("cannot write " + temp);
    std::fprintf(out,
                 "// Made by zemro-fontgen from the console VGA fonts; do not edit.\n"
                 "#include \"pc/machine/font.h\"\n\nnamespace pc {\nnamespace {\n\n"
                 "// One row per byte, leftmost pixel in the high bit; indexed by CP437 byte.\n");
    WriteTable(out, "kGlyphs8x14", t14, 14);
    WriteTable(out, "kGlyphs8x8", t8, 8);
    std::fprintf(out,
                 "}  // namespace\n\n"
                 "const uint8_t* Glyph8x14(uint8_t ch) { return kGlyphs8x14[ch]; }\n"
                 "const uint8_t* Glyph8x8(uint8_t ch) { return kGlyphs8x8[ch]; }\n\n"
                 "}  // namespace pc\n");
    const bool written = std::ferror(out) == 0;
    if (std::fclose(out) != 0 || !written) {
        std::remove(temp.c_str());
        return Fail("cannot write " + temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return Fail("cannot rename " + temp + " to " + path);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zemro-fontgen FONT8x14.psf.gz FONT8x8.psf.gz OUTPUT.cpp\n");
        return 2;
    }
    Font font14, font8;
    std::vector<uint8_t> t14, t8;
    if (!LoadFont(argv[1], 14, font14) || !LoadFont(argv[2], 8, font8) ||
        !Cp437Table(font14, kOwnGlyphs14, t14) || !Cp437Table(font8, kOwnGlyphs8, t8) ||
        !WriteSource(argv[3], t14, t8))
        return 1;
    return 0;
}
