// Code page 437 to Unicode and back, and the UTF-8 conversions built on it.
#include "pc/machine/cp437.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace pc {
namespace {

// Unicode code point of each CP437 byte, 16 per line (0x00..0xFF). The control range
// 0x00..0x1F and 0x7F carry the glyphs the PC's character generator shows for them;
// 0x00 is shown blank, and is given FIGURE SPACE so that every byte has its own point.
// clang-format off
constexpr std::array<char32_t, 256> kCp437 = {
    0x2007, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

// Further code points that read as a CP437 byte (code point, byte): the ASCII control
// codes stand for themselves, so "\r\n" in a literal stays CR LF; and look-alikes that
// other tables use for the Greek and mathematical letters of the upper half.
constexpr std::pair<char32_t, uint8_t> kAliases[] = {
    {0x0000, 0x00}, {0x0001, 0x01}, {0x0002, 0x02}, {0x0003, 0x03}, {0x0004, 0x04}, {0x0005, 0x05},
    {0x0006, 0x06}, {0x0007, 0x07}, {0x0008, 0x08}, {0x0009, 0x09}, {0x000A, 0x0A}, {0x000B, 0x0B},
    {0x000C, 0x0C}, {0x000D, 0x0D}, {0x000E, 0x0E}, {0x000F, 0x0F}, {0x0010, 0x10}, {0x0011, 0x11},
    {0x0012, 0x12}, {0x0013, 0x13}, {0x0014, 0x14}, {0x0015, 0x15}, {0x0016, 0x16}, {0x0017, 0x17},
    {0x0018, 0x18}, {0x0019, 0x19}, {0x001A, 0x1A}, {0x001B, 0x1B}, {0x001C, 0x1C}, {0x001D, 0x1D},
    {0x001E, 0x1E}, {0x001F, 0x1F}, {0x007F, 0x7F}, {0x03B2, 0xE1},  // beta for sharp s
    {0x03BC, 0xE6},                                                  // mu for micro sign
    {0x2126, 0xEA},                                                  // ohm sign for omega
    {0x2211, 0xE4},                                                  // n-ary sum for sigma
    {0x03D5, 0xED}, {0x2205, 0xED}, {0x2300, 0xED},                  // phi look-alikes
    {0x2208, 0xEE}, {0x220A, 0xEE},                                  // element-of for epsilon
};

struct ReverseEntry {
    char32_t cp;
    uint8_t byte;
};

// Code point -> byte, sorted by code point; the main table wins over the aliases.
const std::vector<ReverseEntry>& ReverseTable() {
    static const std::vector<ReverseEntry> table = [] {
        std::vector<ReverseEntry> t;
        t.reserve(256 + std::size(kAliases));
        for (int b = 0; b < 256; ++b) t.push_back({kCp437[b], static_cast<uint8_t>(b)});
        for (const auto& [cp, b] : kAliases) t.push_back({cp, b});
        std::stable_sort(t.begin(), t.end(),
                         [](const ReverseEntry& a, const ReverseEntry& b) { return a.cp < b.cp; });
        auto last =
            std::unique(t.begin(), t.end(),
                        [](const ReverseEntry& a, const ReverseEntry& b) { return a.cp == b.cp; });
        t.erase(last, t.end());
        return t;
    }();
    return table;
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input yields U+FFFD and
// consumes one byte.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    int extra;
    char32_t cp;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and points past U+10FFFF are not text.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return cp;
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t b) { return kCp437[b]; }

int UnicodeToCp437(char32_t cp) {
    const auto& table = ReverseTable();
    auto it = std::lower_bound(table.begin(), table.end(), cp,
                               [](const ReverseEntry& e, char32_t v) { return e.cp < v; });
    if (it == table.end() || it->cp != cp) return -1;
    return it->byte;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (char c : cp437) AppendUtf8(out, kCp437[static_cast<uint8_t>(c)]);
    return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const int b = UnicodeToCp437(DecodeUtf8(utf8, i));
        out += static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

}  // namespace pc
