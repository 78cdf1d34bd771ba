#include "pc/frontends/tty/key_decoder.h"

#include <optional>

#include "pc/machine/cp437.h"

namespace pc::tty {

void ByteReader::Feed(std::string_view bytes) {
    if (position_ == bytes_.size()) {
        bytes_.clear();
        position_ = 0;
    } else if (position_ > 4096) {
        bytes_.erase(0, position_);
        position_ = 0;
    }
    bytes_.append(bytes);
}

int ByteReader::Get() {
    if (position_ == bytes_.size()) return -1;
    return static_cast<uint8_t>(bytes_[position_++]);
}

void ByteReader::Unget() {
    if (position_ > 0) --position_;
}

namespace {

constexpr int kEsc = 0x1B;

// A key press before it becomes a BIOS event: scan code, shift state, typed character.
struct Press {
    uint8_t scan = 0;
    uint8_t shift = 0;
    uint8_t ascii = 0;
};

// Printable ASCII on a US keyboard. Layout: scan code (set 1), the character the key types
// without Shift, the character it types with Shift.
struct KeyCap {
    uint8_t scan;
    char plain;
    char shifted;
};
constexpr KeyCap kKeyCaps[] = {
    {2, '1', '!'},  {3, '2', '@'},   {4, '3', '#'},  {5, '4', '$'},  {6, '5', '%'},
    {7, '6', '^'},  {8, '7', '&'},   {9, '8', '*'},  {10, '9', '('}, {11, '0', ')'},
    {12, '-', '_'}, {13, '=', '+'},  {16, 'q', 'Q'}, {17, 'w', 'W'}, {18, 'e', 'E'},
    {19, 'r', 'R'}, {20, 't', 'T'},  {21, 'y', 'Y'}, {22, 'u', 'U'}, {23, 'i', 'I'},
    {24, 'o', 'O'}, {25, 'p', 'P'},  {26, '[', '{'}, {27, ']', '}'}, {30, 'a', 'A'},
    {31, 's', 'S'}, {32, 'd', 'D'},  {33, 'f', 'F'}, {34, 'g', 'G'}, {35, 'h', 'H'},
    {36, 'j', 'J'}, {37, 'k', 'K'},  {38, 'l', 'L'}, {39, ';', ':'}, {40, '\'', '"'},
    {41, '`', '~'}, {43, '\\', '|'}, {44, 'z', 'Z'}, {45, 'x', 'X'}, {46, 'c', 'C'},
    {47, 'v', 'V'}, {48, 'b', 'B'},  {49, 'n', 'N'}, {50, 'm', 'M'}, {51, ',', '<'},
    {52, '.', '>'}, {53, '/', '?'},  {57, ' ', ' '},
};

// Printable character as typed: its key and whether Shift is down.
std::optional<Press> CharPress(uint8_t c) {
    for (const KeyCap& cap : kKeyCaps) {
        if (c == static_cast<uint8_t>(cap.plain)) return Press{cap.scan, 0, c};
        if (c == static_cast<uint8_t>(cap.shifted)) return Press{cap.scan, kShiftLeft, c};
    }
    return std::nullopt;
}

// Stand-ins for keys some terminals cannot send. Layout: the bytes the terminal sends,
// the stand-in in words, the PC key in words, its scan code and shift state.
// clang-format off
const std::vector<KeyAlternative> kAlternatives = {
    {"\x1b\x1b", "Alt+Esc (or Esc pressed twice at once)", "Ctrl+Esc", kScanEsc, kCtrl},
    {"\x1d", "Ctrl+]", "Ctrl+Esc", kScanEsc, kCtrl},
    {"\x16", "Ctrl+V", "Ctrl+Ins", kScanIns, kCtrl},
    {"\x04", "Ctrl+D", "Ctrl+Del", kScanDel, kCtrl},
    {"\x1b" "1", "Alt+1", "F1", kScanF1, 0},
    {"\x1b" "2", "Alt+2", "F2", kScanF1 + 1, 0},
    {"\x1b" "3", "Alt+3", "F3", kScanF1 + 2, 0},
    {"\x1b" "4", "Alt+4", "F4", kScanF1 + 3, 0},
    {"\x1b" "5", "Alt+5", "F5", kScanF1 + 4, 0},
    {"\x1b" "6", "Alt+6", "F6", kScanF1 + 5, 0},
    {"\x1b" "7", "Alt+7", "F7", kScanF1 + 6, 0},
    {"\x1b" "8", "Alt+8", "F8", kScanF1 + 7, 0},
    {"\x1b" "9", "Alt+9", "F9", kScanF1 + 8, 0},
    {"\x1b" "0", "Alt+0", "F10", kScanF10, 0},
    {"\x1b-", "Alt+-", "F11", kScanF11, 0},
    {"\x1b=", "Alt+=", "F12 (screenshot)", kScanF12, 0},
    {"\x10", "Ctrl+P", "F12 (screenshot)", kScanF12, 0},
};
// clang-format on

std::optional<Press> AlternativePress(std::string_view bytes) {
    for (const KeyAlternative& alt : kAlternatives) {
        if (bytes == alt.bytes) return Press{alt.scan, alt.shift, 0};
    }
    return std::nullopt;
}

// A byte that is a key by itself (not ESC, not part of UTF-8).
std::optional<Press> SingleBytePress(uint8_t c) {
    if (auto alt = AlternativePress(std::string_view(reinterpret_cast<const char*>(&c), 1))) {
        return alt;
    }
    switch (c) {
        case '\r': return Press{kScanEnter, 0, '\r'};
        case '\n': return Press{kScanEnter, kCtrl, '\n'};
        case '\t': return Press{kScanTab, 0, '\t'};
        case 0x08:
        case 0x7F: return Press{kScanBackspace, 0, 0x08};
        case 0x00: return Press{3, kCtrl, 0};   // Ctrl+@ (Ctrl+Space)
        case 0x1C: return Press{43, kCtrl, c};  // Ctrl+backslash
        case 0x1E: return Press{7, kCtrl, c};   // Ctrl+^
        case 0x1F: return Press{12, kCtrl, c};  // Ctrl+_
        default: break;
    }
    if (c >= 0x01 && c <= 0x1A) {  // Ctrl+A .. Ctrl+Z
        auto letter = CharPress(static_cast<uint8_t>('a' + c - 1));
        return Press{letter->scan, kCtrl, c};
    }
    if (c >= 0x20 && c < 0x7F) return CharPress(c);
    return std::nullopt;
}

// xterm modifier parameter (1 + bits: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta) to BIOS shift bits.
uint8_t ShiftFromModifier(int modifier) {
    if (modifier < 2) return 0;
    int bits = modifier - 1;
    uint8_t shift = 0;
    if (bits & 1) shift |= kShiftLeft;
    if (bits & (2 | 8)) shift |= kAlt;
    if (bits & 4) shift |= kCtrl;
    return shift;
}

// A key given as a code point with modifiers (CSI code;mod u, CSI 27;mod;code ~).
std::optional<Press> CodePointPress(int codePoint, int modifier) {
    uint8_t shift = ShiftFromModifier(modifier);
    if (codePoint == kEsc) return Press{kScanEsc, shift, static_cast<uint8_t>(shift ? 0 : kEsc)};
    if (codePoint <= 0 || codePoint >= 0x7F) return std::nullopt;
    auto press = SingleBytePress(static_cast<uint8_t>(codePoint));
    if (!press) return std::nullopt;
    if (shift & kCtrl && codePoint >= 'a' && codePoint <= 'z') {
        return Press{press->scan, static_cast<uint8_t>(press->shift | shift),
                     static_cast<uint8_t>(codePoint - 'a' + 1)};
    }
    if (shift & (kCtrl | kAlt)) {
        return Press{press->scan, static_cast<uint8_t>(press->shift | shift), 0};
    }
    press->shift |= shift;
    return press;
}

// Number keys of "CSI n ~" (and rxvt's ^ $ @ endings) to scan codes; 0 when unknown.
uint8_t TildeKeyScan(int n) {
    // clang-format off
    switch (n) {
        case 1: case 7: return kScanHome;
        case 2: return kScanIns;
        case 3: return kScanDel;
        case 4: case 8: return kScanEnd;
        case 5: return kScanPgUp;
        case 6: return kScanPgDn;
        case 11: case 12: case 13: case 14: case 15: return static_cast<uint8_t>(kScanF1 + n - 11);
        case 17: case 18: case 19: case 20: case 21: return static_cast<uint8_t>(kScanF1 + n - 12);
        case 23: return kScanF11;
        case 24: return kScanF12;
        default: return 0;
    }
    // clang-format on
}

// Final letters of cursor and function keys (CSI and SS3) to scan codes; 0 when unknown.
uint8_t LetterKeyScan(int final) {
    switch (final) {
        case 'A': return kScanUp;
        case 'B': return kScanDown;
        case 'C': return kScanRight;
        case 'D': return kScanLeft;
        case 'H': return kScanHome;
        case 'F': return kScanEnd;
        case 'E':
        case 'G':
        case 'u': return kScanKeypad5;
        case 'P':
        case 'Q':
        case 'R':
        case 'S': return static_cast<uint8_t>(kScanF1 + final - 'P');
        default: return 0;
    }
}

// rxvt's lower-case arrows: CSI a..d with Shift, SS3 a..d with Ctrl.
uint8_t RxvtArrowScan(int final) {
    static constexpr uint8_t kArrows[] = {kScanUp, kScanDown, kScanRight, kScanLeft};
    return final >= 'a' && final <= 'd' ? kArrows[final - 'a'] : 0;
}

// One parse attempt: a press, nothing meant (a known form), a terminal's answer (device
// attributes, sixel geometry), incomplete, or not a sequence at all.
struct Parse {
    enum Kind { Fail, Incomplete, Pressed, Ignore, Attributes, Geometry } kind = Fail;
    Press press;
    std::vector<int> params;
};

Parse Pressed(uint8_t scan, uint8_t shift) {
    return Parse{Parse::Pressed, Press{scan, shift, 0}, {}};
}
Parse Pressed(const Press& press) { return Parse{Parse::Pressed, press, {}}; }
Parse Ignore() { return Parse{Parse::Ignore, {}, {}}; }
Parse Incomplete() { return Parse{Parse::Incomplete, {}, {}}; }

std::vector<int> SplitParams(const std::string& text) {
    std::vector<int> params;
    int value = 0;
    bool any = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (value < 100000) value = value * 10 + (c - '0');
            any = true;
        } else if (c == ';' || c == ':') {
            params.push_back(any ? value : 0);
            value = 0;
            any = false;
        }
    }
    params.push_back(any ? value : 0);
    return params;
}

// Interprets a complete control sequence "ESC [ <prefix><params><intermediates><final>".
Parse InterpretCsi(char prefix, const std::string& paramText, bool intermediates, int final) {
    std::vector<int> params = SplitParams(paramText);
    if (prefix == '?' && final == 'c' && !intermediates)
        return Parse{Parse::Attributes, {}, params};
    // Graphics attributes: ESC [ ? item ; status ; values S. Item 2 with status 0 (success)
    // gives the largest sixel image; another status means the terminal does not say.
    if (prefix == '?' && final == 'S' && !intermediates && params.size() == 4 && params[0] == 2 &&
        params[1] == 0 && params[2] > 0 && params[3] > 0) {
        return Parse{Parse::Geometry, {}, {params[2], params[3]}};
    }
    if (prefix != 0 || intermediates) return Ignore();

    int first = params[0];
    int modifier = params.size() > 1 ? params[1] : 1;
    switch (final) {
        case '~':
        case '^':
        case '$':
        case '@': {
            if (first == 27 && params.size() > 2) {  // xterm modifyOtherKeys: 27;mod;code
                auto press = CodePointPress(params[2], params[1]);
                return press ? Pressed(*press) : Ignore();
            }
            uint8_t scan = TildeKeyScan(first);
            if (scan == 0) return Ignore();
            uint8_t shift = ShiftFromModifier(modifier);
            if (final == '^') shift |= kCtrl;
            if (final == '$') shift |= kShiftLeft;
            if (final == '@') shift |= kCtrl | kShiftLeft;
            return Pressed(scan, shift);
        }
        case 'Z': return Pressed(kScanTab, kShiftLeft);
        case 'u': {
            auto press = CodePointPress(first, modifier);
            return press ? Pressed(*press) : Ignore();
        }
        default: break;
    }
    if (uint8_t scan = RxvtArrowScan(final)) return Pressed(scan, kShiftLeft);
    if (params.size() == 1 && first > 1) modifier = first;  // old form: CSI 5 D
    if (uint8_t scan = LetterKeyScan(final)) {
        return Pressed(scan, ShiftFromModifier(modifier));
    }
    return Ignore();
}

// After "ESC [" has been read.
Parse ParseCsi(ByteReader& in) {
    int c = in.Get();
    if (c < 0) return Incomplete();
    if (c == '[') {  // Linux console: ESC [ [ A..E are F1..F5
        int f = in.Get();
        if (f < 0) return Incomplete();
        if (f >= 'A' && f <= 'E') return Pressed(static_cast<uint8_t>(kScanF1 + f - 'A'), 0);
        if (f >= 0x20 && f < 0x7F) return Ignore();
        return Parse{};
    }
    char prefix = 0;
    if (c >= '<' && c <= '?') {
        prefix = static_cast<char>(c);
        c = in.Get();
    }
    std::string paramText;
    bool intermediates = false;
    for (int length = 0; length < 64; ++length) {
        if (c < 0) return Incomplete();
        if (c >= 0x30 && c <= 0x3F) {
            if (intermediates) return Parse{};
            paramText.push_back(static_cast<char>(c));
        } else if (c == '$' && prefix == 0 && !intermediates && !paramText.empty()) {
            return InterpretCsi(prefix, paramText, false, c);  // rxvt Shift+key ending
        } else if (c >= 0x20 && c <= 0x2F) {
            intermediates = true;
        } else if (c >= 0x40 && c <= 0x7E) {
            return InterpretCsi(prefix, paramText, intermediates, c);
        } else {
            return Parse{};
        }
        c = in.Get();
    }
    return Parse{};
}

// After "ESC O" has been read: an optional modifier, then one final letter.
Parse ParseSs3(ByteReader& in) {
    int modifier = 1;
    int c = in.Get();
    std::string digits;
    while (c >= '0' && c <= '9' && digits.size() < 3) {
        digits.push_back(static_cast<char>(c));
        c = in.Get();
    }
    if (c < 0) return Incomplete();
    if (!digits.empty()) modifier = std::stoi(digits);
    if (c < 0x40 || c > 0x7E) return Parse{};
    if (uint8_t scan = RxvtArrowScan(c)) return Pressed(scan, kCtrl);
    if (uint8_t scan = LetterKeyScan(c)) return Pressed(scan, ShiftFromModifier(modifier));
    return Ignore();
}

// After an ESC that may start a sequence: CSI or SS3, else Fail with nothing read.
Parse ParseSequence(ByteReader& in) {
    size_t start = in.Position();
    int c = in.Get();
    Parse parse;
    if (c == '[') {
        parse = ParseCsi(in);
    } else if (c == 'O') {
        parse = ParseSs3(in);
    } else {
        parse.kind = c < 0 ? Parse::Incomplete : Parse::Fail;
    }
    if (parse.kind == Parse::Fail || parse.kind == Parse::Incomplete) in.Rewind(start);
    return parse;
}

Decoded FromPress(const Press& press) {
    Decoded d;
    d.kind = Decoded::Key;
    d.key = BiosKey(press.scan, press.shift, press.ascii);
    return d;
}

Decoded Only(Decoded::Kind kind) {
    Decoded d;
    d.kind = kind;
    return d;
}

// A press with Alt added: the BIOS gives Alt combinations as extended keys.
Press WithAlt(Press press) {
    press.shift |= kAlt;
    press.ascii = 0;
    return press;
}

// After an ESC: a sequence, the Alt prefix, or the Esc key.
Decoded DecodeAfterEsc(ByteReader& in, size_t start, bool idle) {
    Parse sequence = ParseSequence(in);
    switch (sequence.kind) {
        case Parse::Pressed: return FromPress(sequence.press);
        case Parse::Ignore: return Only(Decoded::Ignored);
        case Parse::Attributes:
        case Parse::Geometry: {
            Decoded d = Only(sequence.kind == Parse::Attributes ? Decoded::DeviceAttributes
                                                                : Decoded::SixelGeometry);
            d.params = sequence.params;
            return d;
        }
        case Parse::Incomplete:
            if (!idle) {
                in.Rewind(start);
                return Only(Decoded::NeedMore);
            }
            break;
        case Parse::Fail: break;
    }

    int c = in.Get();
    if (c < 0) return FromPress(Press{kScanEsc, 0, kEsc});
    if (c == kEsc) {
        // ESC ESC: Alt plus a sequence (ESC ESC [ A is Alt+Up), else the Ctrl+Esc stand-in.
        Parse inner = ParseSequence(in);
        if (inner.kind == Parse::Pressed) return FromPress(WithAlt(inner.press));
        if (inner.kind == Parse::Ignore) return Only(Decoded::Ignored);
        if (inner.kind == Parse::Incomplete && !idle) {
            in.Rewind(start);
            return Only(Decoded::NeedMore);
        }
        return FromPress(*AlternativePress("\x1b\x1b"));
    }
    if (c >= 0x80) {  // Esc, then a UTF-8 character
        in.Unget();
        return FromPress(Press{kScanEsc, 0, kEsc});
    }
    char pair[2] = {static_cast<char>(kEsc), static_cast<char>(c)};
    if (auto alt = AlternativePress(std::string_view(pair, 2))) return FromPress(*alt);
    if (auto press = SingleBytePress(static_cast<uint8_t>(c))) return FromPress(WithAlt(*press));
    return Only(Decoded::Ignored);
}

// A byte 0x80 and above: the start of a UTF-8 character, typed as its CP437 byte.
Decoded DecodeUtf8(ByteReader& in, int lead, size_t start, bool idle) {
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4) return Only(Decoded::Ignored);  // not a lead byte
    char32_t cp = static_cast<char32_t>(lead & (0x3F >> (length - 1)));
    for (int i = 1; i < length; ++i) {
        int c = in.Get();
        if (c < 0) {
            if (!idle) {
                in.Rewind(start);
                return Only(Decoded::NeedMore);
            }
            return Only(Decoded::Ignored);  // a truncated character: drop its lead byte
        }
        if ((c & 0xC0) != 0x80) {
            in.Unget();
            return Only(Decoded::Ignored);
        }
        cp = (cp << 6) | static_cast<char32_t>(c & 0x3F);
    }
    int b = UnicodeToCp437(cp);
    if (b < 0x80) return Only(Decoded::Ignored);  // not on the PC's page (or overlong)
    return FromPress(Press{0, 0, static_cast<uint8_t>(b)});
}

}  // namespace

Decoded DecodeNext(ByteReader& in, bool idle) {
    size_t start = in.Position();
    int c = in.Get();
    if (c < 0) return Only(Decoded::Nothing);
    if (c == kEsc) return DecodeAfterEsc(in, start, idle);
    if (c >= 0x80) return DecodeUtf8(in, c, start, idle);
    if (auto press = SingleBytePress(static_cast<uint8_t>(c))) return FromPress(*press);
    return Only(Decoded::Ignored);
}

const std::vector<KeyAlternative>& KeyAlternatives() { return kAlternatives; }

}  // namespace pc::tty
