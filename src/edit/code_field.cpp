/*
 * Edits a short code in place on the text screen, one key per pass of the loop, until Enter or
 * Esc. Each pass first checks the text left by the previous key: a good text is drawn and
 * remembered, one beginning with a digit is replaced by the remembered one with a warning. Only
 * then is the next key read, so the text Enter accepts never begins with a digit, though it may be
 * empty. The template supplies nothing but the field's width.
 */
#include "edit/code_field.h"

#include <algorithm>

#include "core/shared_state.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// ShowMessage puts this up when a text is refused; it stays until the next key has been handled.
constexpr std::string_view kLeadingDigitWarning = " The name must not begin with a number! ";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCodeCharacter(char c) { return (c >= 'A' && c <= 'Z') || IsDigit(c); }

char Capital(int code) {
    const char c = static_cast<char>(code);
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Erases the leading-digit warning when it is on the screen.
void EraseWarning(bool& warning) {
    if (!warning) return;
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    ShowMessage(0, "");
    warning = false;
}

// Backspace: the text and the cursor position p (0-based, within the field of width T).
void Backspace(std::string& text, int& p, int width) {
    const int length = static_cast<int>(text.size());
    if (length == 0) {
        SoundCue(kClick);
    } else if (length == 1) {
        text.clear();
        p = 0;
    } else if (p == 0) {
        // With nothing to the left, the character under the cursor goes and the cursor stays.
        text.erase(0, 1);
    } else if (p >= length) {
        text.pop_back();
        --p;
    } else if (p == width - 1 && length == width) {
        // In a full field the cursor stands on the last character, not after it; once that is
        // removed, the same position is the free cell after the text.
        text.pop_back();
    } else {
        // Inside the text the character at the cursor goes and the cursor steps left: ABCD with p
        // = 2 becomes ABD with p = 1.
        text.erase(static_cast<std::size_t>(p), 1);
        --p;
    }
}

void Delete(std::string& text, int p, int width) {
    const int length = static_cast<int>(text.size());
    if (p == 0) {
        if (length == 0) SoundCue(kClick);
        else text.erase(0, 1);
    } else if (p == width - 1) {
        // The last cell holds a character only when the field is full; otherwise there is nothing
        // to delete.
        if (length == width) text.pop_back();
        else SoundCue(kClick);
    } else if (p < length) {
        text.erase(static_cast<std::size_t>(p), 1);
    } else {
        SoundCue(kClick);
    }
}

}  // namespace

void CodeField(int row, int column, int& cursorColumn, std::string& text, std::string_view templ,
               int16_t& done) {
    // At least 1, so that width - 1 is never negative in the cursor limits below.
    const int width = std::max(static_cast<int>(templ.size()), 1);
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
    // The last text and cursor that did not begin with a digit.
    std::string accepted;
    // If the caller's text already begins with a digit, the first pass falls back on these: an
    // empty text and the cursor at the field's start.
    int acceptedCursor = column;
    bool warning = false;

    done = 0;
    while (!done) {
        if (text.empty() || !IsDigit(text[0])) {
            EraseWarning(warning);
            pc::Color(ScreenColours.PromptColour, ScreenColours.FieldColour);
            pc::Locate(row, column);
            pc::Print(text + std::string(static_cast<std::size_t>(width) - text.size(), ' '));
            // The cursor may stand one cell past the text but not past the field: at column 10
            // with width 4, AB allows up to 12 and ABCD up to 13.
            const int lastColumn = column + std::min(static_cast<int>(text.size()), width - 1);
            cursorColumn = std::clamp(cursorColumn, column, lastColumn);
            accepted = text;
            acceptedCursor = cursorColumn;
        } else {
            // Deletions can lead here as well as typing: Del on the A of A1 leaves 1, and A1 comes
            // back.
            text = accepted;
            cursorColumn = acceptedCursor;
            pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
            ShowMessage(25, kLeadingDigitWarning);
            warning = true;
            SoundCue(kClick);
        }

        pc::Locate(row, cursorColumn);
        pc::ShowCursor(true);
        std::string key;
        int code = 0;
        const int length = GetKey(key, code);
        const bool extended = length == 2 && !key.empty();
        int p = cursorColumn - column;
        const int size = static_cast<int>(text.size());

        if (length == 1) {
            const char c = Capital(code);
            if (IsCodeCharacter(c)) {
                // Typing overwrites, and appends only at the end. As the cursor never starts
                // beyond the last cell, an append happens only while there is room, so the text
                // cannot outgrow the width.
                if (p >= size) text += c;
                else text[static_cast<std::size_t>(p)] = c;
                // This may step past the last cell, as End does in a full field; the clamp at the
                // top of the next pass brings the cursor back.
                ++p;
            } else if (code == kKeyBackspace) {
                Backspace(text, p, width);
            } else if (code == kKeyEnter) {
                // Enter ends the loop before another pass could erase the warning.
                EraseWarning(warning);
                done = -1;
            } else if (code == kKeyEsc) {
                // done is -1 after Enter too, so the cleared RunFlag is what tells the caller of a
                // withdrawal; the text stays as edited.
                RunFlag = 0;
                done = -1;
            } else {
                SoundCue(kClick);
            }
        } else if (extended && code == kKeyLeft) {
            if (p > 0) --p;
        } else if (extended && code == kKeyRight) {
            if (p < size && p < width - 1) ++p;
        } else if (extended && code == kKeyHome) {
            p = 0;
        } else if (extended && code == kKeyEnd) {
            p = size;
        } else if (extended && code == kKeyDel) {
            Delete(text, p, width);
        } else {
            SoundCue(kClick);
        }
        cursorColumn = column + p;
    }
    pc::ShowCursor(false);
}

}  // namespace zemro
