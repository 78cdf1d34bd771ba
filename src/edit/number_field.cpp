/*
 * Edits a whole number as a string of digits with a separate sign, turning it back into a value
 * only on Enter. Each round shows the content, reads a key and either changes the content or ends
 * the field. NumberField reports its ending through its own arguments: column 0 means Esc, and
 * width 0 means that value holds a scan code. EditNumber takes those arguments as copies and turns
 * the ending into a NumberFieldEnd.
 */
#include "edit/number_field.h"

#include <algorithm>
#include <string>

#include "core/settings.h"
#include "core/temperature.h"
#include "edit/right_justify.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// F1..F10 and the cursor block (Home, Up, PgUp, Left, the centre key, Right, End, Down,
// PgDn, and the grey minus and plus between them) end the field with their scan code.
bool EndsWithScanCode(int code) {
    return (code >= kKeyF1 && code <= kKeyF10) || (code >= kKeyHome && code <= kKeyPgDn);
}

// What the field holds while it is edited: the digits and, for signed fields, the sign.
struct NumberContent {
    std::string digits;
    char sign = ' ';
    bool fresh = true;          // nothing typed yet: the first digit replaces the content
    bool unknownShown = false;  // the "?" of NonTemperature has been shown (and clicked)
};

// The conversion cannot overflow: the starting digits come from an int16_t, and TypeDigit refuses
// anything above INT16_MAX.
int DigitsValue(const std::string& digits) { return digits.empty() ? 0 : std::stoi(digits); }

void ShowContent(int row, int column, int width, bool isSigned, NumberContent& content) {
    pc::Locate(row, column);
    // -99 is shown as "?" in the last digit column. The digits themselves stay, so Backspace
    // brings back -9.
    if (isSigned && content.sign == '-' && content.digits == "99") {
        pc::Print(std::string(width, ' ') + "?");
        // The content is shown again after each key, so the flag limits the click to once per
        // field.
        if (!content.unknownShown) SoundCue(kClick);
        content.unknownShown = true;
        return;
    }
    if (isSigned) pc::Print(std::string(1, content.sign));
    pc::Print(content.digits.empty() ? std::string(width, ' ')
                                     : RightJustify(DigitsValue(content.digits), width, true));
}

void TypeDigit(NumberContent& content, char digit, int width, bool isSigned) {
    // The first digit replaces the old number, sign included: 5 typed over -12 gives 5. After a
    // Backspace the content is no longer fresh, so -12 becomes -1 and a 5 then makes -15.
    if (content.fresh) {
        content.digits.assign(1, digit);
        if (isSigned) content.sign = ' ';
        content.fresh = false;
    } else if (content.digits == "0") {
        content.digits.assign(1, digit);
    } else if (static_cast<int>(content.digits.size()) < width &&
               DigitsValue(content.digits + digit) <= INT16_MAX) {
        content.digits += digit;
    } else {
        SoundCue(kAlert);
    }
}

void EraseDigit(NumberContent& content, bool isSigned) {
    if (content.digits.empty()) {
        SoundCue(kAlert);
        return;
    }
    content.digits.pop_back();
    if (isSigned && content.digits.empty()) content.sign = ' ';
    content.fresh = false;
}

}  // namespace

void NumberField(int row, int& column, int16_t& value, int& width, int& mode) {
    const bool isSigned = (mode & kNumberSigned) != 0;
    const bool convert =
        isSigned && (mode & kNumberConvert) != 0 && DataUnit() == TemperatureUnit::Celsius;
    const int digitColumns = std::max(width, 1);

    const int16_t shown = convert ? ShownTemperature(value) : value;
    NumberContent content;
    content.digits = std::to_string(shown < 0 ? -static_cast<int>(shown) : shown);
    content.sign = shown < 0 ? '-' : ' ';
    // The cursor stays on the last digit place while the number grows to the left. A signed field
    // at column 10 with 3 digits has its sign in 10, its digits in 11 to 13 and the cursor in 13.
    const int lastDigitColumn = column + (isSigned ? 1 : 0) + digitColumns - 1;

    for (;;) {
        ShowContent(row, column, digitColumns, isSigned, content);
        pc::Locate(row, lastDigitColumn);
        pc::ShowCursor(true);
        std::string key;
        int code = 0;
        const int length = GetKey(key, code);
        const bool extended = length == 2 && !key.empty();

        // The length tells characters from scan codes that share a number: 71 is "G" with length 1
        // and Home with length 2. A trap key passes neither test and gets the alert.
        if (length == 1 && code >= '0' && code <= '9') {
            TypeDigit(content, static_cast<char>(code), digitColumns, isSigned);
        } else if (length == 1 && code == '-' && isSigned) {
            // On untouched content the minus starts a new negative number; later it only flips the
            // sign, so 12 becomes -12 and then 12 again.
            if (content.fresh) {
                content.digits.clear();
                content.sign = '-';
                content.fresh = false;
            } else {
                content.sign = content.sign == '-' ? ' ' : '-';
            }
        } else if (length == 1 && code == '+' && isSigned) {
            content.digits.clear();
            content.sign = ' ';
            content.fresh = false;
        } else if (length == 1 && code == '?' && isSigned) {
            value = NonTemperature;
            break;
        } else if ((length == 1 && code == kKeyBackspace) || (extended && code == kKeyDel)) {
            EraseDigit(content, isSigned);
        } else if (length == 1 && code == kKeyEnter) {
            // An emptied field counts as 0.
            int typed = DigitsValue(content.digits);
            if (content.sign == '-') typed = -typed;
            value = static_cast<int16_t>(typed);
            if (convert) value = StoredTemperature(value, TemperatureUnit::Celsius);
            break;
        } else if (length == 1 && code == kKeyEsc) {
            column = 0;
            break;
        } else if (extended && EndsWithScanCode(code)) {
            width = 0;
            value = static_cast<int16_t>(code);
            break;
        } else {
            SoundCue(kAlert);
        }
    }
    pc::ShowCursor(false);
}

// column and width must not be 0 on the way in, since a 0 afterwards is read as Esc or as an
// ending key.
NumberFieldEnd EditNumber(int row, int column, int width, int mode, int16_t& value) {
    const int16_t before = value;
    NumberField(row, column, value, width, mode);
    if (column == 0) return {false, true, 0};
    if (width == 0) {
        const int16_t key = value;
        // NumberField has put the scan code into value, so the number from before the edit is put
        // back.
        value = before;
        return {false, false, key};
    }
    return {true, false, 0};
}

}  // namespace zemro
