// The years a database of normal temperatures stands for: two end years, then the list
// of the years between them with the ones to leave out unticked.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "build/normals_steps.h"
#include "core/shared_state.h"
#include "edit/year_prompt.h"
#include "elic/pickers.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/check_year.h"
#include "util/key_hints.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr int R = kNormalsRow;
// Also keeps the list on the screen: 133 years make 13 rows in 11 columns.
constexpr int kMaxYears = 133;
// Four digits with a blank on each side take 6 columns, and one more separates the years. The
// eleventh column of years starts at 4 + 7 * 10 = 74 and still fits inside the box.
constexpr int kYearColumnStep = 7;

constexpr std::string_view kExplanation[] = {
    "Please enter the end years that will be represented in the built-up",
    "database.  Ignore gaps in the range of years.  Do not include the",
    "'current year'.  For example, if the 'current year' is 1992 and the",
    "range or years for which you have daily averages is 1933 thru 1991",
    "with 1940-45 missing, enter 1933 and 1991.  Limits: 2 to 133 years.",
};

void BlankRows(int first, int last) {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    for (int row = first; row <= last; ++row) PrintAt(row, 1, std::string(80, ' '));
}

void ShowValidYears() {
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(R + 4, "Valid years: 1795 - 2050.");
}

// One year typed after its prompt on the row, checked with its messages two rows lower.
// False on Esc.
bool ReadYear(int row, const std::string& prompt, int16_t& year) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    // The four blanks hold the place of the year, so prompt and answer are centred together and
    // the field starts right behind the prompt.
    YearPrompt field(row, PrintCentred(row, prompt + "    ") + static_cast<int>(prompt.size()));
    // For the first prompt, on R + 2, the messages of CheckYear share row R + 4 with the line of
    // valid years, so that line is drawn again after each check.
    field.accept = [row](int16_t value) {
        const bool accepted = CheckYear(row + 2, value, 0) != 0;
        if (row == R + 2) ShowValidYears();
        return accepted;
    };
    return AskYear(field, year);
}

// A range refused: its reason until a key is pressed, then the prompts are cleared.
void RefuseRange(const std::string& reason) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(R + 6, reason + ".  Press any key. ");
    WaitForAnyKey();
    // Reaches down to R + 6 to take the reason away together with both prompts.
    BlankRows(R + 2, R + 6);
}

std::string Year(int16_t year) { return " " + std::to_string(year); }

}  // namespace

void ShowYearRangeExplanation(const std::string& name) {
    BlankRows(R, R);
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(R, "Constructing built-up database " + name + ".");
    BlankRows(R + 3, 23);
    DrawBox(18, 6, 24, 76, 1);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    int row = 19;
    // The five lines fill rows 19 to 23, just inside the box; a sixth would overwrite its bottom
    // edge on row 24.
    for (std::string_view line : kExplanation) PrintAt(row++, 8, line);
}

bool AskYearRange(int16_t& first, int16_t& last) {
    for (;;) {
        int16_t one = 0, other = 0;
        ShowValidYears();
        if (!ReadYear(R + 2, "Enter either one of the two years: ", one)) return false;
        if (!ReadYear(R + 4, "Enter the other year: ", other)) return false;
        // The years may come in either order: 1991 and then 1933 gives first 1933 and last 1991.
        first = std::min(one, other);
        last = std::max(one, other);
        // Both end years count, so 1933 to 1991 is 59 years, and the same year typed twice is 1
        // and refused below.
        const int n = last - first + 1;
        if (n > kMaxYears) {
            RefuseRange("Too many years.  Maximum is " + std::to_string(kMaxYears));
            continue;
        }
        if (n < 2) {
            RefuseRange("Too few years.  Must be more than one");
            continue;
        }
        BlankRows(R + 2, R + 4);
        PrintAt(25, 1, std::string(15, ' '));
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        PrintCentred(R + 4, "REMINDER:- Do NOT include the \"current year\".");
        PrintCentred(R + 2,
                     "Are" + Year(first) + " and" + Year(last) + " the correct extremes?  (Y/N): ");
        // Unlike in ApproveLines, this goes in as 0 and is not looked at afterwards. Any answer
        // but yes starts again with both years.
        int16_t noEsc = 0;
        const bool yes = AskYesNo(noEsc) != 0;
        BlankRows(R + 1, R + 4);
        if (yes) return true;
    }
}

// Needs first <= last and a span within the limits of AskYearRange, since the layout is worked out
// from the number of years. ListPicker changes the ticks in the list itself, and the years still
// ticked are collected from it afterwards.
YearListEnd ChooseYearList(int16_t first, int16_t last, std::vector<int16_t>& years) {
    const int n = last - first + 1;
    // At most 11 columns, and at least 4 rows: 44 years just fill 4 rows, 45 need 44 / 11 + 1 = 5,
    // and 59 need 58 / 11 + 1 = 6.
    const int h = n < 45 ? 4 : (n - 1) / 11 + 1;
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Cls();
    DrawBox(3, 1, h + 4, 80, 2);
    PrintCentred(1, "Create a built-up database.");
    PrintAt(2, 3, "PRE-SELECTED years.   DE-SELECT those years that are to be omitted, if any.");
    PrintAt(h + 5, 3,
            ArrowKeysHint + "BROWSE   <Spacebar>:DE-SELECT/SELECT   " + EnterKeyHint +
                "PROCEED   <Esc>:WITHDRAW");
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    PrintAt(25, 2, "<Esc>:WITHDRAW");

    PickerListRecord list;
    // Fills each column downwards, newest year first. For 1933 to 1991 with 6 rows, i = 8 is 1984,
    // on row 4 + 7 % 6 = 5 and column 4 + 7 * 1 = 11.
    for (int i = 1; i <= n; ++i) {
        NameEntry entry;
        entry.name = std::to_string(last - (i - 1));
        entry.chosen = -1;
        entry.order = static_cast<int16_t>(i);
        entry.row = static_cast<int16_t>(4 + (i - 1) % h);
        entry.column = static_cast<int16_t>(4 + kYearColumnStep * ((i - 1) / h));
        list.names.push_back(entry);
        pc::Color(ScreenColours.BarTextColour, ScreenColours.BarColour);
        PrintAt(entry.row, entry.column - 1, " " + entry.name.Trimmed() + " ");
    }
    list.rowsPerColumn = static_cast<int16_t>(h);
    list.shownWidth = 4;
    list.modeResult = 0;
    list.firstPosition = 1;
    ListPicker(list);
    // Withdrawing leaves years as the caller passed it.
    if (list.modeResult < 0) {
        RunFlag = 0;
        return YearListEnd::Withdrawn;
    }

    years.clear();
    for (int i = 1; i <= n; ++i) {
        if (list.names[static_cast<std::size_t>(i)].chosen != 0)
            years.push_back(static_cast<int16_t>(last - (i - 1)));
    }
    // Set for too few years as well, because the caller then asks for a range again instead of
    // giving up.
    RunFlag = -1;
    if (years.size() >= 2) return YearListEnd::Chosen;

    pc::Color(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
    PrintAt(25, 1, std::string(80, ' '));
    PrintCentred(25, "  Too few years.  Must be more than one.  Press any key.    ");
    pc::Beep();
    WaitForAnyKey();
    // years still holds the one year left, if any; the next round clears it before filling it.
    return YearListEnd::TooFew;
}

}  // namespace zemro
