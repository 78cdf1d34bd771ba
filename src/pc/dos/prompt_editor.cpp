// The line editor of the command prompt: typing (overwrite, or insert after Ins),
// Backspace, Del, Left, Right, Home, End, Esc to clear, Up and Down through the lines
// entered before, F3 to repeat the rest of the last line, F6 or Ctrl+Z to type the
// end-of-input mark that ends keyboard input to COPY CON and TYPE CON.
#include <algorithm>
#include <cstdint>

#include "pc/dos/command_internal.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"
#include "pc/machine/wait.h"

namespace pc::command {
namespace {

constexpr size_t kMaxLineLength = 127;  // what DOS let a command line hold
constexpr size_t kHistoryLength = 16;
constexpr char kEndOfInput = 26;  // Ctrl+Z

// Extended key codes (the second byte InKey gives for an extended key).
// clang-format off
enum ExtendedCode : uint8_t {
    kCodeF3 = 61, kCodeF6 = 64, kCodeHome = 71, kCodeUp = 72, kCodeLeft = 75, kCodeRight = 77,
    kCodeEnd = 79, kCodeDown = 80, kCodeIns = 82, kCodeDel = 83,
};
// clang-format on

// The line as it stands on the screen from where the prompt left the cursor; it wraps
// at column 80 and scrolls the screen when it reaches past the last row.
class EditField {
public:
    EditField()
        : row_(CursorRow()),
          column_(CursorColumn()),
          attr_(static_cast<uint8_t>(BackgroundColour() * 16 + (ForegroundColour() & 15) +
                                     (ForegroundColour() & 16 ? 128 : 0))) {}

    void Draw(const std::string& text, size_t cursor) {
        size_t cells = std::max(text.size(), drawn_);
        while (RowOf(text.size()) > TextRows() && row_ > 1) {
            ScrollUp(1, TextRows(), attr_);
            --row_;
        }
        for (size_t i = 0; i < cells; ++i) {
            uint8_t ch = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
            if (RowOf(i) <= TextRows()) PokeCell(RowOf(i), ColumnOf(i), ch, attr_);
        }
        drawn_ = text.size();
        Locate(RowOf(cursor), ColumnOf(cursor));
    }

private:
    int RowOf(size_t i) const { return row_ + static_cast<int>((column_ - 1 + i) / kTextColumns); }
    int ColumnOf(size_t i) const { return 1 + static_cast<int>((column_ - 1 + i) % kTextColumns); }

    int row_, column_;
    uint8_t attr_;
    size_t drawn_ = 0;
};

// Waits for the next key; false when none can come (no front end, nothing typed ahead).
bool NextKey(std::string& key) {
    for (;;) {
        if (CurrentFrontEnd() == nullptr && !KeyReady()) return false;
        WaitForKey(-1);
        key = InKey();
        if (!key.empty()) return true;
    }
}

}  // namespace

bool LineEditor::ReadLine(std::string& line) {
    line.clear();
    size_t cursor = 0;
    bool insert = false;
    size_t recalled = history_.size();
    EditField field;
    bool cursorWasVisible = CursorVisible();
    ShowCursor(true);
    field.Draw(line, cursor);

    std::string key;
    bool entered = false;
    while (NextKey(key)) {
        uint8_t ch = static_cast<uint8_t>(key[0]);
        uint8_t code = key.size() > 1 ? static_cast<uint8_t>(key[1]) : 0;
        if (ch == '\r') {
            field.Draw(line, line.size());
            if (!line.empty() && (history_.empty() || history_.back() != line)) {
                history_.push_back(line);
                if (history_.size() > kHistoryLength) history_.erase(history_.begin());
            }
            entered = true;
            break;
        }
        if ((ch == 0 && code == kCodeF6) || ch == kEndOfInput) {
            ch = kEndOfInput;
            code = 0;
        }
        if (ch == 0) {
            switch (code) {
                case kCodeLeft: cursor -= cursor > 0; break;
                case kCodeRight: cursor += cursor < line.size(); break;
                case kCodeHome: cursor = 0; break;
                case kCodeEnd: cursor = line.size(); break;
                case kCodeIns: insert = !insert; break;
                case kCodeDel:
                    if (cursor < line.size()) line.erase(cursor, 1);
                    break;
                case kCodeUp:
                case kCodeDown:
                    if (code == kCodeUp && recalled > 0) --recalled;
                    else if (code == kCodeDown && recalled < history_.size()) ++recalled;
                    else break;
                    line = recalled < history_.size() ? history_[recalled] : "";
                    cursor = line.size();
                    break;
                case kCodeF3:
                    if (!history_.empty() && history_.back().size() > line.size())
                        line += history_.back().substr(line.size());
                    cursor = line.size();
                    break;
                default: break;
            }
        } else if (ch == 8) {
            if (cursor > 0) line.erase(--cursor, 1);
        } else if (ch == 27) {
            line.clear();
            cursor = 0;
        } else if ((ch >= 32 && ch != 127) || ch == kEndOfInput) {
            if (cursor < line.size() && !insert) {
                line[cursor++] = static_cast<char>(ch);
            } else if (line.size() < kMaxLineLength) {
                line.insert(cursor++, 1, static_cast<char>(ch));
            }
        }
        field.Draw(line, cursor);
    }
    ShowCursor(cursorWasVisible);
    return entered;
}

}  // namespace pc::command
