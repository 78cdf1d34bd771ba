/*
 * Turns text cells into escape sequences and UTF-8 while sending few bytes. Paint either rewrites
 * the whole screen or has PaintRange compare cells with a copy of what the terminal shows; MoveTo
 * and PutCell emit the bytes and track the cursor and colours the terminal holds. That tracking
 * holds only while nothing else writes to the terminal, so after other output, such as the size
 * notice, Invalidate must come before the next Paint.
 */
#include "pc/frontends/tty/tty_output.h"

#include <algorithm>
#include <charconv>

#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"

namespace pc::tty {
namespace {

// PC colour number (bit 0 blue, bit 1 green, bit 2 red) to the ANSI colour number
// (bit 0 red, bit 1 green, bit 2 blue) of SGR 30..37, 90..97 and 40..47.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Bit 3 is intensity and selects the bright range. Attribute 0x1E has foreground 14, so 90 +
// kAnsiOfPc[6] = 93, and background 1, so 40 + 4 = 44.
int ForegroundCode(int attr) {
    int f = attr & 15;
    return (f & 8 ? 90 : 30) + kAnsiOfPc[f & 7];
}
int BackgroundCode(int attr) { return 40 + kAnsiOfPc[(attr >> 4) & 7]; }
bool Blinks(int attr) { return (attr & 0x80) != 0; }

void AppendNumber(std::string& out, int n) {
    // The longest 32-bit number, -2147483648, takes 11 characters.
    char digits[12];
    auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// Glyphs that show no ink, so only their background colour matters.
bool IsBlank(uint8_t ch) { return ch == ' ' || ch == 0x00 || ch == 0xFF; }

// Bytes the UTF-8 form of a CP437 character takes.
int Utf8Length(uint8_t ch) {
    char32_t u = Cp437ToUnicode(ch);
    return u < 0x80 ? 1 : u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
}

}  // namespace

void AppendMoveTo(std::string& out, int row, int column) {
    out += "\x1b[";
    // A missing parameter counts as 1, so row 5, column 1 is ESC[5H and the top left is ESC[H; row
    // 1 must still be written when a column follows.
    if (row != 1 || column != 1) {
        AppendNumber(out, row);
        if (column != 1) {
            out += ';';
            AppendNumber(out, column);
        }
    }
    out += 'H';
}

void AppendAttributeChange(std::string& out, int from, int to) {
    if (from == to) return;
    out += "\x1b[";
    if (from < 0) {
        // With the old state unknown, 0 first clears whatever is set, blink included, so blink
        // needs a code only when it is on.
        out += "0;";
        AppendNumber(out, ForegroundCode(to));
        out += ';';
        AppendNumber(out, BackgroundCode(to));
        if (Blinks(to)) out += ";5";
    } else {
        // Going from 0x07 to 0x1F gives ESC[97;44m; blink is equal in both and is not named.
        bool first = true;
        auto part = [&](int code) {
            if (!first) out += ';';
            AppendNumber(out, code);
            first = false;
        };
        if ((from & 15) != (to & 15)) part(ForegroundCode(to));
        if ((from & 0x70) != (to & 0x70)) part(BackgroundCode(to));
        if (Blinks(from) != Blinks(to)) part(Blinks(to) ? 5 : 25);
    }
    out += 'm';
}

void TextPainter::Paint(const Picture& picture, std::string& out) {
    // A new row count needs a full redraw too, because shown_ is sized for the old one.
    if (!valid_ || picture.rows != rows_) {
        Redraw(picture, out);
    } else if (picture.fullRedraw) {
        // A page flip or the like: the copy of what the terminal shows is still good.
        for (int row = 0; row < rows_; ++row) PaintRange(picture, row, 0, kTextColumns - 1, out);
    } else {
        for (const RowDamage& d : picture.damage) {
            // Damage outside the screen is cut off here, as PaintRange indexes both cell arrays
            // without checks.
            if (d.row < 0 || d.row >= rows_) continue;
            PaintRange(picture, d.row, std::max(d.first, 0), std::min(d.last, kTextColumns - 1),
                       out);
        }
    }
    // This comes last because writing cells moves the terminal's cursor.
    PlaceCursor(picture, out);
}

void TextPainter::Invalidate() {
    valid_ = false;
    attr_ = -1;
    row_ = column_ = 0;
    // With -1 the next PlaceCursor sends its show or hide sequence whatever was sent before.
    cursorShown_ = -1;
}

void TextPainter::Redraw(const Picture& picture, std::string& out) {
    // The colours are reset before the clear because many terminals fill cleared cells with the
    // current background.
    out += "\x1b[0m\x1b[2J";
    attr_ = -1;
    rows_ = picture.rows;
    shown_.assign(picture.cells, picture.cells + rows_ * kTextColumns);
    for (int row = 0; row < rows_; ++row) {
        // After the 80th cell the cursor may be waiting to wrap or stand one column further;
        // "\r\n" leads to column 1 of the next row in both cases.
        if (row == 0) AppendMoveTo(out, 1, 1);
        else out += "\r\n";
        column_ = 1;
        for (int column = 0; column < kTextColumns; ++column)
            PutCell(shown_[row * kTextColumns + column], out);
    }
    // The column is 0 (unknown) after the last cell, but the row is known.
    row_ = rows_;
    valid_ = true;
}

// Writes the changed cells of columns first..last (0-based) of a row: one cursor move
// per run of changed cells; a short gap of unchanged cells in the same colours is
// written through when that is shorter than moving over it.
void TextPainter::PaintRange(const Picture& picture, int row, int first, int last,
                             std::string& out) {
    const Cell* now = picture.cells + row * kTextColumns;
    Cell* was = shown_.data() + row * kTextColumns;
    int column = first;
    while (column <= last) {
        if (now[column] == was[column]) {
            ++column;
            continue;
        }
        MoveTo(row + 1, column + 1, out);
        while (column <= last) {
            PutCell(now[column], out);
            was[column] = now[column];
            ++column;
            int next = column;
            while (next <= last && now[next] == was[next]) ++next;
            // The rest of the range is unchanged, so nothing is written for it.
            if (next > last) {
                column = next;
                break;
            }
            int gapBytes = 0;
            bool sameColours = true;
            // The gap is compared with attr_, the colours left by the cell just written, since a
            // colour change would cost more than the move.
            for (int c = column; c < next; ++c) {
                gapBytes += Utf8Length(now[c].ch);
                sameColours =
                    sameColours && (now[c].attr == attr_ ||
                                    (IsBlank(now[c].ch) && (now[c].attr & 0x70) == (attr_ & 0x70)));
            }
            // Three ASCII cells cost 3 bytes against 4 for the move and are written through; three
            // box-drawing characters cost 9, so the cursor jumps over them.
            int moveBytes = next - column < 10 ? 4 : 5;  // ESC [ n C
            if (!sameColours || gapBytes > moveBytes) break;
            while (column < next) PutCell(now[column++], out);
        }
    }
}

void TextPainter::MoveTo(int row, int column, std::string& out) {
    if (row_ == row && column_ == column) return;
    // A relative move needs a known column; with column_ at 0 the absolute form below is used. The
    // next branch can do without it, as "\r" reaches column 1 from anywhere in the row.
    if (row_ == row && column_ > 0 && column > column_) {
        out += "\x1b[";
        if (column - column_ > 1) AppendNumber(out, column - column_);
        out += 'C';
    } else if (row_ > 0 && row == row_ + 1 && column == 1) {
        out += "\r\n";
    } else {
        AppendMoveTo(out, row, column);
    }
    row_ = row;
    column_ = column;
}

void TextPainter::PutCell(const Cell& cell, std::string& out) {
    // A blank shows only its background, so it may keep the foreground and blink set.
    bool keep = attr_ >= 0 && IsBlank(cell.ch) && (cell.attr & 0x70) == (attr_ & 0x70);
    // When the colours are kept attr_ stays as well: it records what the terminal holds, not what
    // the cell asked for.
    if (!keep) {
        AppendAttributeChange(out, attr_, cell.attr);
        attr_ = cell.attr;
    }
    char32_t u = Cp437ToUnicode(cell.ch);
    // A control code would act on the terminal instead of filling one cell, and column_ would no
    // longer match.
    if (u < 0x20 || u == 0x7F) u = ' ';
    AppendUtf8(out, u);
    // Past the last column the terminal's cursor is at its edge or beyond: unknown.
    column_ = column_ > 0 && column_ < kTextColumns ? column_ + 1 : 0;
}

void TextPainter::PlaceCursor(const Picture& picture, std::string& out) {
    if (picture.cursorVisible) {
        // The move goes out before the cursor is shown, so it appears in its final place. A hidden
        // cursor is not moved at all.
        MoveTo(std::clamp(picture.cursorRow, 1, rows_),
               std::clamp(picture.cursorColumn, 1, kTextColumns), out);
        if (cursorShown_ != 1) out += "\x1b[?25h";
        cursorShown_ = 1;
    } else {
        if (cursorShown_ != 0) out += "\x1b[?25l";
        cursorShown_ = 0;
    }
}

void AppendSizeNotice(std::string& out, int columns, int rows, int neededRows) {
    std::string text = "Terminal is " + std::to_string(columns) + "x" + std::to_string(rows) +
                       "; ZEMRO needs at least 80x" + std::to_string(neededRows) +
                       ". Enlarge the window.";
    // At width 0 the loop that splits long words would remove nothing and not end.
    int width = std::max(columns, 1);
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        // The 1 is the joining space. At 12 columns "Terminal is" takes 11, so "12x25;" would
        // reach 18 and starts a new line.
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        while (static_cast<int>(line.size()) > width) {  // a word wider than the terminal
            lines.push_back(line.substr(0, width));
            line.erase(0, width);
        }
    }
    if (!line.empty()) lines.push_back(line);

    out += "\x1b[0m\x1b[?25l\x1b[2J";
    // Three lines in 10 rows start at (10 - 3) / 2 + 1 = 4. The minimum of 1 applies when there
    // are more lines than rows.
    int top = std::max(1, (rows - static_cast<int>(lines.size())) / 2 + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        int column = std::max(1, (width - static_cast<int>(lines[i].size())) / 2 + 1);
        AppendMoveTo(out, top + static_cast<int>(i), column);
        out += lines[i];
    }
}

}  // namespace pc::tty
