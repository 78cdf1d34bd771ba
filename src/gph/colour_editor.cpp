// The colour editor strip: one role's EGA colour number changed by its red, green and
// blue levels or typed directly, shown at once on the whole graph through the palette.
#include <cstdio>
#include <string>
#include <string_view>

#include "core/database_tables.h"
#include "gph/colour_copies.h"
#include "gph/colour_roles.h"
#include "gph/colours_menu.h"
#include "gph/colours_menu_items.h"
#include "gph/graph_model.h"
#include "pc/machine/graphics.h"
#include "util/get_key.h"

namespace zemro {

namespace {

// The attributes the strip is drawn in.
constexpr int kFrameColour = GridColour;
constexpr int kTextColour = LabelColour;
constexpr int kHelpColour = CaptionColour;
constexpr int kValueColour = HistoricalColour;
constexpr int kRangeColour = DisabledColour;

constexpr int kLabelX = 8;
constexpr int kLevelX = 104;
constexpr int kRangeX = 128;
constexpr int kKeysX = 512;
constexpr int kWidestNumber = 63;

enum Component { Red, Green, Blue };

// An EGA colour number holds each component as a low bit (red 0x20, green 0x10, blue
// 0x08) and a high bit (red 0x04, green 0x02, blue 0x01); the level is 2 * high + low.
struct ComponentBits {
    int low;
    int high;
};
constexpr ComponentBits kComponentBits[] = {{0x20, 0x04}, {0x10, 0x02}, {0x08, 0x01}};

int Level(int colour, Component c) {
    const ComponentBits bits = kComponentBits[c];
    return 2 * ((colour & bits.high) ? 1 : 0) + ((colour & bits.low) ? 1 : 0);
}

int WithLevel(int colour, Component c, int level) {
    const ComponentBits bits = kComponentBits[c];
    colour &= ~(bits.low | bits.high);
    return colour | (level % 2 ? bits.low : 0) | (level / 2 ? bits.high : 0);
}

// The colour number made from the three levels of a value (its bits above 63 dropped).
int Recompose(int colour) {
    int result = 0;
    for (Component c : {Red, Green, Blue}) result = WithLevel(result, c, Level(colour, c));
    return result;
}

void Write(int x, int y, int colour, std::string_view text) {
    GraphText(x, y, colour, text, false);
}

int WriteCentred(int y, int colour, std::string_view text) {
    const int x = 320 - 4 * static_cast<int>(text.size());
    Write(x, y, colour, text);
    return x;
}

std::string Field3(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

// "OLD BACKGROUND color:" takes the item text in capitals without its blanks and its
// final full stop.
std::string RoleName(int item) {
    std::string name = ColoursMenuText(item).text;
    const std::size_t first = name.find_first_not_of(' ');
    const std::size_t last = name.find_last_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    for (char& ch : name)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (!name.empty() && name.back() == '.') name.pop_back();
    return name + (name.size() < 22 ? " color:" : ":");
}

// The new value typed digit by digit: after a value above 6 a digit starts a new
// number, otherwise it is appended; a number above 63 gives way to the digit alone.
int TypeDigit(int value, char digit) {
    const int alone = digit - '0';
    if (digit == '0') return value == 0 || value > 6 ? 0 : value * 10;
    if (value > 6) return alone;
    const int appended = value * 10 + alone;
    return appended > kWidestNumber ? alone : appended;
}

// Takes the last typed digit away: a two-digit value keeps its first digit, one digit
// becomes 0.
int DropDigit(int value) { return value >= 10 ? value / 10 : 0; }

// The value after a level key, or -1 when the key is none.
int LevelKey(int value, char key) {
    constexpr std::string_view raise = "rgb", lower = "RGB";
    for (Component c : {Red, Green, Blue}) {
        const int level = Level(value, c);
        if (key == raise[c]) return WithLevel(value, c, (level + 1) % 4);
        if (key == lower[c]) return WithLevel(value, c, (level + 3) % 4);
    }
    return -1;
}

void DrawStrip(int item, int top, int attribute, int& valueX) {
    pc::Box(0, top + 1, 639, top + 49, kFrameColour);
    pc::Line(1, top + 14, 638, top + 14, kFrameColour);
    WriteCentred(top + 5, kHelpColour,
                 std::string("Use keys <r/R>, <g/G> and <b/B> --OR-- enter an EGA color number") +
                     " directly.");

    const std::string name = RoleName(item);
    const int start = WriteCentred(top + 17, kTextColour, "    Old " + name + "   ");
    Write(start + 32, top + 28, kTextColour, "New " + name);
    valueX = start - 24;

    constexpr std::string_view labels[] = {"<r/R> RED  :", "<g/G> GREEN:", "<b/B> BLUE :"};
    constexpr std::string_view keys[] = {"<Enter> Done.", "<Del> Undo.", "<Esc> Withdraw."};
    for (int i = 0; i < 3; ++i) {
        const int y = top + 17 + 11 * i;
        Write(kLabelX, y, kTextColour, labels[i]);
        Write(kKeysX, y, kTextColour, keys[i]);
        Write(kRangeX, y, kRangeColour, "(0-3)");
    }

    Write(valueX, top + 17, kValueColour, Field3(GraphPalette[attribute] & kWidestNumber));
    const int sample = WriteCentred(top + 39, kTextColour, "    SAMPLE            Range (0-63)");
    pc::FillBox(sample + 88, top + 39, sample + 168, top + 46, attribute);
    pc::Box(sample + 88, top + 39, sample + 168, top + 46,
            attribute == GridColour ? HistoricalColour : kFrameColour);
}

void ShowValue(int value, int top, int valueX) {
    Write(valueX, top + 28, kValueColour, Field3(value));
    for (Component c : {Red, Green, Blue})
        Write(kLevelX, top + 17 + 11 * c, kValueColour, std::to_string(Level(value, c)));
}

}  // namespace

void EditRoleColour(int item, int topRow) {
    const int attribute = RoleAttribute(item);
    int valueX = 0;
    DrawStrip(item, topRow, attribute, valueX);

    const int16_t start = ColourCopies.working[attribute];
    int value = Recompose(start);
    int shown = -1;
    SetKeyTimeout(0);
    for (;;) {
        if (value != shown) {
            ShowValue(value, topRow, valueX);
            shown = value;
        }
        std::string text;
        int code = 0;
        const int length = GetKey(text, code);
        const char key = length == 1 ? static_cast<char>(code) : '\0';
        if (length == 1 && code == kKeyEsc) {
            ColourCopies.working[attribute] = start;
            ApplyPalette(ColourCopies.working);
            return;
        }
        if (LevelKey(value, key) >= 0) value = LevelKey(value, key);
        else if (key >= '0' && key <= '9') value = TypeDigit(value, key);
        else if (length == 1 && code == kKeyBackspace) value = DropDigit(value);
        else if (length == 2 && code == kKeyDel) value = Recompose(start);

        value = Recompose(value);
        ColourCopies.working[attribute] = static_cast<int16_t>(value);
        ApplyPalette(ColourCopies.working);
        if (length == 1 && code == kKeyEnter) {
            GraphPalette[attribute] = static_cast<int16_t>(value);
            return;
        }
    }
}

}  // namespace zemro
