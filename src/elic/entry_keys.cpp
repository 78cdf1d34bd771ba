// The keys of the data-entry screen: the cursor moves of the cursor block and the
// commands of F1 (save or restore) and F10 (print or file the year).
#include <algorithm>
#include <string>

#include "core/calendar.h"
#include "elic/entry_tables.h"
#include "lpt/year_printout.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// Left and Right jump between day columns, two weeks apart.
constexpr int kColumnJump = 14;

EntryCell Cell(int day, int16_t column) { return {static_cast<int16_t>(day), column}; }

bool SameMonth(int day, int otherDay) {
    return otherDay >= 1 && otherDay <= YearLength &&
           EntryDays[day].Month == EntryDays[otherDay].Month;
}

// The same day of another month (at most its last day), in the same column.
void GoToMonth(int month) {
    const EntryCell cursor = EntryState.cursor;
    // From March 31 to February of a 365-day year this takes 28, and the target is day 32 + 28 - 1
    // = 59.
    const int dayOfMonth = std::min<int>(EntryDays[cursor.day].DayOfMonth, DaysInMonth(month));
    GoToCell(Cell(FirstDayOfMonth(month) + dayOfMonth - 1, cursor.column));
}

// Stays in its column from day to day; only on January 1 does it cross from the high to the low,
// the first cell of the year.
void MoveUp() {
    const EntryCell cursor = EntryState.cursor;
    if (cursor.day > 1) GoToCell(Cell(cursor.day - 1, cursor.column));
    else if (cursor.column == kHighColumn) GoToCell(Cell(1, kLowColumn));
    else SoundCue(kAlert);
}

void MoveDown() {
    const EntryCell cursor = EntryState.cursor;
    if (cursor.day < YearLength) GoToCell(Cell(cursor.day + 1, cursor.column));
    else if (cursor.column == kLowColumn) GoToCell(Cell(YearLength, kHighColumn));
    else SoundCue(kAlert);
}

void MoveLeft() {
    const EntryCell cursor = EntryState.cursor;
    if (cursor.column == kHighColumn) GoToCell(Cell(cursor.day, kLowColumn));
    else if (SameMonth(cursor.day, cursor.day - kColumnJump))
        GoToCell(Cell(cursor.day - kColumnJump, kHighColumn));
    else SoundCue(kClick);
}

void MoveRight() {
    const EntryCell cursor = EntryState.cursor;
    if (cursor.column == kLowColumn) GoToCell(Cell(cursor.day, kHighColumn));
    else if (SameMonth(cursor.day, cursor.day + kColumnJump))
        GoToCell(Cell(cursor.day + kColumnJump, kLowColumn));
    else SoundCue(kClick);
}

// PgDn and End: in December to the high of December 31.
void MoveLater(int month) {
    const EntryCell cursor = EntryState.cursor;
    // PgDn in December passes month 13; this test keeps it from reaching GoToMonth, which needs 1
    // to 12.
    if (EntryDays[cursor.day].Month < 12) GoToMonth(month);
    else if (cursor.day != YearLength) GoToCell(Cell(YearLength, kHighColumn));
    else SoundCue(kAlert);
}

// PgUp and Home: in January to the low of January 1.
void MoveEarlier(int month) {
    const EntryCell cursor = EntryState.cursor;
    // Likewise PgUp in January passes month 0, which goes no further than this test.
    if (EntryDays[cursor.day].Month > 1) GoToMonth(month);
    else if (cursor.day != 1) GoToCell(Cell(1, kLowColumn));
    else SoundCue(kAlert);
}

void ComputeYearSummary() {
    for (int month = 1; month <= 12; ++month) ComputeMonthSummary(month);
}

// F1: save the revisions, or else offer to restore the data as last loaded or saved.
void SaveOrRestore() {
    if (!EntryState.revisions) {
        ConfirmOnQuestionRow("There are no revisions to save.  Press any key to continue.");
        return;
    }
    EraseSaveHint();
    if (AskOnQuestionRow("Save revisions for sure? (Y/N) ")) {
        SaveRevisions("continue.");
    } else if (AskOnQuestionRow("Restore original data? (Y/N) ")) {
        EntryDays = SavedDays;
        EntryState.revisions = 0;
        ComputeYearSummary();
        DrawMonthPage(EntryState.shownMonth);
        ConfirmOnQuestionRow("All original data has been restored.  Press any key to continue.");
    }
    ShowSaveHint();
}

// F10: a box offering the year as a text file or on the printer.
void PrintOrFile() {
    if (EntryState.assembling) {
        SoundCue(kClick);
        return;
    }
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    DrawBox(17, 53, 21, 79, 2);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    const KeyHint choices[] = {kHintFileYear, kHintPrintYear, kHintWithdraw};
    for (int i = 0; i < 3; ++i) {
        pc::Locate(18 + i, kHintColumn);
        pc::Print(KeyHints[choices[i]]);
    }
    for (;;) {
        std::string text;
        int code = 0;
        const int length = GetKey(text, code);
        if (length == 1 && (code == 'F' || code == 'f')) {
            ComputeYearSummary();
            FileYear(EntryDays, MonthSummary, EntryState.path);
            break;
        }
        if (length == 1 && (code == 'P' || code == 'p')) {
            ComputeYearSummary();
            PrintYear(EntryDays, MonthSummary, EntryState.path);
            break;
        }
        if (length == 1 && code == kKeyEsc) break;
        SoundCue(kClick);
    }
    DrawEntryScreen();
}

}  // namespace

// The moves of the cursor keys and AdvanceCursor end here. The cell's day must be within 1 to
// YearLength. LeaveCell comes first because it redraws the old cell, which has to happen while
// that cell's month is still on the screen. A move to the same cell returns early, so its range
// notice is not repeated.
void GoToCell(const EntryCell& cell) {
    const EntryCell left = EntryState.cursor;
    if (cell == left) return;
    LeaveCell(left);
    EntryState.cursor = cell;
    const int month = EntryDays[cell.day].Month;
    if (month != EntryState.shownMonth) DrawMonthPage(month);
}

// Follows the order of entry: low, high, then the low of the next day, until the high of the
// year's last day.
void AdvanceCursor() {
    const EntryCell cursor = EntryState.cursor;
    if (cursor.column == kLowColumn) GoToCell(Cell(cursor.day, kHighColumn));
    else if (cursor.day < YearLength) GoToCell(Cell(cursor.day + 1, kLowColumn));
    else SoundCue(kAlert);
}

void EntryKey(int scanCode) {
    switch (scanCode) {
        case kKeyUp: MoveUp(); break;
        case kKeyDown: MoveDown(); break;
        case kKeyLeft: MoveLeft(); break;
        case kKeyRight: MoveRight(); break;
        case kKeyPgDn: MoveLater(EntryDays[EntryState.cursor.day].Month + 1); break;
        case kKeyEnd: MoveLater(12); break;
        case kKeyPgUp: MoveEarlier(EntryDays[EntryState.cursor.day].Month - 1); break;
        case kKeyHome: MoveEarlier(1); break;
        case kKeyF1: SaveOrRestore(); break;
        case kKeyF10: PrintOrFile(); break;
        default: SoundCue(kClick); break;
    }
}

}  // namespace zemro
