/*
 * Turns the text of a key script into one flat list of key, wait and dump steps before the run
 * starts. A parser walks the text one code point at a time: plain characters become key events
 * through a table of the US layout, and tags in angle brackets become named keys, waits or dumps.
 * Its methods share the read position, line and column, so whichever one consumes text must move
 * the column on too, because error messages quote it. The first error ends the parse, and the
 * caller is then left with an empty list.
 */
#include "pc/frontends/headless/key_script.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "pc/machine/cp437.h"

namespace pc {
namespace {

// Named keys of the script: name (matched without regard to case), scan code, shift
// state, and the character the key types (0 for none).
struct NamedKey {
    std::string_view name;
    uint8_t scan;
    uint8_t shift;
    uint8_t ascii;
};
// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {"Enter", kScanEnter, 0, 13},     {"Esc", kScanEsc, 0, 27},
    {"Tab", kScanTab, 0, 9},          {"S-Tab", kScanTab, kShiftLeft, 0},
    {"Bksp", kScanBackspace, 0, 8},   {"Space", kScanSpace, 0, ' '},
    {"Up", kScanUp, 0, 0},            {"Down", kScanDown, 0, 0},
    {"Left", kScanLeft, 0, 0},        {"Right", kScanRight, 0, 0},
    {"Home", kScanHome, 0, 0},        {"End", kScanEnd, 0, 0},
    {"PgUp", kScanPgUp, 0, 0},        {"PgDn", kScanPgDn, 0, 0},
    {"Ins", kScanIns, 0, 0},          {"Del", kScanDel, 0, 0},
    {"F1", kScanF1 + 0, 0, 0},        {"F2", kScanF1 + 1, 0, 0},
    {"F3", kScanF1 + 2, 0, 0},        {"F4", kScanF1 + 3, 0, 0},
    {"F5", kScanF1 + 4, 0, 0},        {"F6", kScanF1 + 5, 0, 0},
    {"F7", kScanF1 + 6, 0, 0},        {"F8", kScanF1 + 7, 0, 0},
    {"F9", kScanF1 + 8, 0, 0},        {"F10", kScanF10, 0, 0},
    {"C-Ins", kScanIns, kCtrl, 0},    {"C-Del", kScanDel, kCtrl, 0},
    {"C-Esc", kScanEsc, kCtrl, 27},   {"C-Left", kScanLeft, kCtrl, 0},
    {"C-Right", kScanRight, kCtrl, 0}, {"C-Home", kScanHome, kCtrl, 0},
    {"C-End", kScanEnd, kCtrl, 0},    {"KP5", kScanKeypad5, 0, 0},
};
// clang-format on

// US keyboard: the scan code of the key that types each printable ASCII character
// 0x20..0x7E, and whether Shift is held for it. Index = character - 0x20.
struct TypedKey {
    uint8_t scan;
    bool shifted;
};
// The rows hold 47 key pairs and the space, which together fill all 95 entries. A character
// dropped from a row would leave its entry at scan code 0, and both strings of a row must stay
// equally long, since one index walks them together.
constexpr std::array<TypedKey, 95> MakeTypedKeys() {
    std::array<TypedKey, 95> table{};
    // Each row: the unshifted characters, the shifted ones, the scan code of the first key.
    struct Row {
        std::string_view plain, shifted;
        uint8_t firstScan;
    };
    constexpr Row rows[] = {
        {"1234567890-=", "!@#$%^&*()_+", 2},
        {"qwertyuiop[]", "QWERTYUIOP{}", 16},
        {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
        {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
        {" ", " ", 57},
    };
    for (const Row& row : rows) {
        for (size_t i = 0; i < row.plain.size(); ++i) {
            // Scan codes rise by one along a row: 'e' is at index 2 of the row that starts at 16,
            // so it gets 18.
            const auto scan = static_cast<uint8_t>(row.firstScan + i);
            // The shifted entry is stored first because the space stands in both strings of its
            // row: the plain entry then overwrites it, and a space is typed without Shift.
            table[static_cast<size_t>(row.shifted[i] - 0x20)] = {scan, true};
            table[static_cast<size_t>(row.plain[i] - 0x20)] = {scan, false};
        }
    }
    return table;
}
constexpr std::array<TypedKey, 95> kTypedKeys = MakeTypedKeys();

// The key press that types CP437 byte `b`: a key of the US layout for printable ASCII,
// otherwise the character alone (as Alt+keypad digits deliver it, scan code 0).
KeyEvent KeyForCharacter(uint8_t b) {
    if (b >= 0x20 && b <= 0x7E) {
        // The range check keeps the index within 0..94. For 'A' (0x41) it is 33, which holds scan
        // code 30 with Shift.
        const TypedKey& k = kTypedKeys[b - 0x20];
        return BiosKey(k.scan, k.shifted ? kShiftLeft : 0, b);
    }
    KeyEvent key;
    key.ascii = b;
    return key;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char above
        // 0x7F may be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The name becomes part of a path, so slashes are refused and a dump stays inside its folder. A
// leading dot is refused as well, which rules out "..", and so is the empty name that a bare
// <dump> gives.
bool ValidDumpName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    }
    return true;
}

class Parser {
public:
    // Keeps a view of the text and a reference to the list, so both must outlive the parser.
    Parser(std::string_view text, std::vector<ScriptStep>& steps) : text_(text), steps_(steps) {}

    bool Run(std::string& error) {
        while (pos_ < text_.size()) {
            // Saved before decoding moves the column on, so that an error points at the character
            // itself and not at the one after it.
            const int startColumn = column_;
            char32_t cp = 0;
            if (!NextCodePoint(cp)) return Fail(error, startColumn, "invalid UTF-8");
            if (cp == '\n') {
                ++line_;
                column_ = 1;
                continue;
            }
            if (cp == '\r') continue;
            if (cp == '<') {
                // A doubled '<' has to be caught before ParseTag, which would take the second one
                // as the start of a tag name.
                if (pos_ < text_.size() && text_[pos_] == '<') {
                    ++pos_;
                    ++column_;
                    AddKey(KeyForCharacter('<'));
                    continue;
                }
                if (!ParseTag(startColumn, error)) return false;
                continue;
            }
            if (cp == '\t') {
                AddKey(BiosKey(kScanTab, 0, 9));
                continue;
            }
            // Control characters and DEL are refused before the CP437 lookup; line ends and Tab
            // were dealt with above. Keys such as Esc have to be written as tags.
            const int b = cp < 0x20 || cp == 0x7F ? -1 : UnicodeToCp437(cp);
            if (b < 0) return Fail(error, startColumn, "character that cannot be typed");
            AddKey(KeyForCharacter(static_cast<uint8_t>(b)));
        }
        return true;
    }

private:
    // Decodes one UTF-8 code point at pos_, advancing pos_ and the column.
    bool NextCodePoint(char32_t& cp) {
        // The caller makes sure that pos_ is inside the text. On failure neither pos_ nor the
        // column has moved.
        const auto lead = static_cast<unsigned char>(text_[pos_]);
        int extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            extra = 3;
        } else {
            return false;
        }
        // The last byte of the sequence must exist before the loop reads it; a text cut off in
        // mid-character fails here.
        if (pos_ + extra >= text_.size()) return false;
        for (int i = 1; i <= extra; ++i) {
            const auto c = static_cast<unsigned char>(text_[pos_ + i]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, surrogates and values past the Unicode range. The bytes C0 80,
        // for example, decode to 0, which is below the 0x80 a two-byte sequence must reach.
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        pos_ += static_cast<size_t>(extra) + 1;
        ++column_;
        return true;
    }

    // After '<': reads up to '>' on the same line and turns the tag into a step.
    bool ParseTag(int tagColumn, std::string& error) {
        const size_t end = text_.find_first_of(">\n", pos_);
        if (end == std::string_view::npos || text_[end] != '>')
            return Fail(error, tagColumn, "'<' without '>' on the same line (write << for <)");
        const std::string_view tag = text_.substr(pos_, end - pos_);
        // Run has already counted the '<', so <F3> adds three here, for F, 3 and '>'. Errors below
        // use tagColumn because column_ now stands after the tag.
        for (size_t i = pos_; i <= end;) {  // keep the column in characters
            const auto c = static_cast<unsigned char>(text_[i]);
            i += c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
            ++column_;
        }
        pos_ = end + 1;

        const size_t blank = tag.find(' ');
        const std::string_view word = tag.substr(0, blank);
        // Without a blank the argument must be set empty by hand: npos + 1 wraps to 0, and substr
        // would return the whole tag.
        const std::string_view argument =
            blank == std::string_view::npos ? std::string_view() : tag.substr(blank + 1);
        if (EqualNoCase(word, "wait")) {
            double seconds = 0;
            const auto [ptr, ec] =
                std::from_chars(argument.data(), argument.data() + argument.size(), seconds);
            // The number must fill the whole argument, so "5s" fails. from_chars also accepts
            // "inf" and "nan", which the finite test turns away.
            if (argument.empty() || ec != std::errc() || ptr != argument.data() + argument.size() ||
                !std::isfinite(seconds) || seconds < 0)
                return Fail(error, tagColumn, "<wait N> needs a number of seconds, 0 or more");
            ScriptStep step;
            step.kind = ScriptStep::Kind::Wait;
            step.seconds = seconds;
            steps_.push_back(step);
            return true;
        }
        if (EqualNoCase(word, "dump")) {
            if (!ValidDumpName(argument))
                return Fail(error, tagColumn,
                            "<dump NAME> needs a file name of letters, digits, - _ and .");
            ScriptStep step;
            step.kind = ScriptStep::Kind::Dump;
            step.name = std::string(argument);
            steps_.push_back(step);
            return true;
        }
        // The whole tag is compared, not just its first word, so <Enter 2> is an unknown key.
        for (const NamedKey& named : kNamedKeys) {
            if (EqualNoCase(tag, named.name)) {
                AddKey(BiosKey(named.scan, named.shift, named.ascii));
                return true;
            }
        }
        return Fail(error, tagColumn, "unknown key <" + std::string(tag) + ">");
    }

    void AddKey(const KeyEvent& key) {
        ScriptStep step;
        step.kind = ScriptStep::Kind::Key;
        step.key = key;
        steps_.push_back(step);
    }

    // The result is false in every case, so callers can report and return in one statement.
    bool Fail(std::string& error, int column, const std::string& what) const {
        error =
            "line " + std::to_string(line_) + ", column " + std::to_string(column) + ": " + what;
        return false;
    }

    std::string_view text_;
    std::vector<ScriptStep>& steps_;
    size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

bool ParseKeyScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error) {
    steps.clear();
    Parser parser(text, steps);
    if (parser.Run(error)) return true;
    // Drops the steps parsed before the error, so a caller cannot run half a script.
    steps.clear();
    return false;
}

}  // namespace pc
