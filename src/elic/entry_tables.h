// The records of the data-entry screen and the steps its files share: the day table
// with its saved copy, the month summary, the key hints, the cursor, and the drawing,
// checking, moving and saving procedures. Used by the entry_*.cpp files (and tests).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/entry_records.h"

namespace zemro {

// Cell colours of the day table: text attributes drawn on BackgroundColour.
inline constexpr int16_t kCellUnchanged = 11;   // a value as loaded or saved
inline constexpr int16_t kCellMissing = 12;     // NonTemperature
inline constexpr int16_t kCellOutOfRange = 13;  // outside the entry limits when loaded
inline constexpr int16_t kCellChanged = 14;     // changed, or found outside the limits

// The cursor's column.
inline constexpr int16_t kLowColumn = 0;
inline constexpr int16_t kHighColumn = 1;

// Where the average line and the key hints stand: rows 16 to 20 from column 55.
inline constexpr int kHintColumn = 55;
inline constexpr int kAverageRow = 16;
inline constexpr int kSaveHintRow = 17;
inline constexpr int kNoticeRow = 23;
inline constexpr int kQuestionRow = 24;

// The key hints, each of up to 23 characters; entry 0 is blank, printed to erase a hint.
enum KeyHint {
    kHintBlank,
    kHintNextMonth,
    kHintPreviousMonth,
    kHintPrintFile,
    kHintDisabled,
    kHintSave,
    kHintFileYear,
    kHintPrintYear,
    kHintWithdraw,
};
extern const std::array<std::string, 9> KeyHints;

// A foreground (16 added: blinking) on a background.
struct TextAttr {
    int foreground = 7;
    int background = 0;
};
void SetColours(const TextAttr& attr);

struct EntryCell {
    int16_t day = 1;  // index into the day table
    int16_t column = kLowColumn;
    bool operator==(const EntryCell&) const = default;
};

struct EntryScreenRecord {
    std::string path;         // the file as the caller named it
    int handle = 0;           // the open file, 0 when closed
    bool assembling = false;  // the scratch file of normal temperatures
    bool readOnly = false;    // the file can be viewed but not saved
    int64_t fileLength = 0;   // as opened: 2 bytes a day of its own calendar
    int16_t revisions = 0;    // -1 once a changed value has been accepted
    EntryCell cursor;
    int16_t shownMonth = 0;  // the month on the page, 0 before the first
    int titleColumn = 0;     // where the month title stands on row 2
    int titleLength = 0;
};

extern EntryDayTable EntryDays;  // days 1..YearLength as being edited
extern EntryDayTable SavedDays;  // the same as last loaded or saved
extern MonthSummaryTable MonthSummary;
extern EntryScreenRecord EntryState;

// The value and the colour of one cell of a day table.
inline int16_t& CellValue(EntryDayTable& table, const EntryCell& cell) {
    EntryDay& day = table[static_cast<std::size_t>(cell.day)];
    return cell.column == kHighColumn ? day.High : day.Low;
}
inline int16_t& CellColour(EntryDayTable& table, const EntryCell& cell) {
    EntryDay& day = table[static_cast<std::size_t>(cell.day)];
    return cell.column == kHighColumn ? day.HighColour : day.LowColour;
}

// ---- the calendar page (entry_layout.cpp) ----
// Fills month, day of month and the screen place of each day of the month.
void PlaceMonthDays(int month);
// Row 1: the heading, or in assembling mode the database being assembled.
void ShowEntryTitle();
// Draws the whole screen: title, frame, headings, bottom rows and the shown month.
void DrawEntryScreen();
// A new page: the frame inside cleared, the month's title, hints, days and summary.
void DrawMonthPage(int month);
// A cell's value at its place in its cell colour; returns the number shown.
int16_t DrawCell(const EntryCell& cell);
// A value at a cell's place in the given colours; returns the number shown.
int16_t DrawValue(const EntryCell& cell, int16_t value, const TextAttr& attr);
// The colours a cell colour is drawn in (monochrome: TextColour for all).
TextAttr CellAttribute(int16_t colour);
// Blinking AlertColour: a day whose values contradict each other.
TextAttr AlertAttribute();
// The colours of a field being edited: foreground on FieldColour (monochrome: the bar).
TextAttr FieldAttribute(int16_t foreground);
// "<F1> Save revisions." on row 17, or the blank hint when there are no revisions.
void ShowSaveHint();
// Blanks row 17's hint in the colours of the screen around it.
void EraseSaveHint();

// ---- the month summary (entry_summary.cpp) ----
void ComputeMonthSummary(int month);
void ShowMonthSummary(int month);

// ---- notices and questions (entry_notices.cpp) ----
// A number with a leading blank when it is not negative (" 35", "-4").
std::string SignedNumberText(int number);
// The text centred on row 23 in PromptColour, the click, a key, a short pause, erased.
void ShowNoticeText(std::string_view text);
// The same with "  Press any key. " after the notice, which is then at most
// kLongestNotice characters for the whole to fit its row.
void ShowNotice(std::string_view notice);
inline constexpr std::size_t kLongestNotice = 80 - 17;
// A question centred on row 24, answered Y or N (Esc is not an answer).
bool AskOnQuestionRow(std::string_view question);
// A confirmation on row 24 with the click and a key wait.
void ConfirmOnQuestionRow(std::string_view text);
// "<Esc> Withdraw." centred on row 24, or erased.
void ShowWithdrawHint(bool shown);

// ---- checking one value (entry_checks.cpp) ----
// Checks the value entered in the cursor cell and stores it unless it is refused.
// Returns true when it was stored.
bool AcceptEnteredValue(int16_t value);
// Draws a cell the cursor has left again in its new colour, with the out-of-range
// notice for a value outside the entry limits.
void LeaveCell(const EntryCell& cell);

// ---- moves and commands (entry_keys.cpp) ----
// Puts the cursor on a cell: the cell left is drawn again and a new month gets its page.
void GoToCell(const EntryCell& cell);
// After an accepted value: low to high, high to the next day's low; December 31 stays.
void AdvanceCursor();
// The moves of the cursor-block keys and the commands of the function keys.
void EntryKey(int scanCode);

// ---- the file (entry_file.cpp) ----
// Opens and reads the file into the day table. False when it cannot be opened.
bool LoadEntryFile();
// Writes the whole year as a new file in place of the old one and confirms it with
// "continue." or "exit."; false (with a notice) when the year could not be written.
bool SaveRevisions(std::string_view ending);
void CloseEntryFile();
// The file's name without its drive and directories.
std::string FileNameOf(std::string_view path);

}  // namespace zemro
