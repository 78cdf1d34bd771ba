// The calendar page of the data-entry screen: the frame, the places of a month's days,
// the month title and key hints, and the cells in their colours.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "edit/right_justify.h"
#include "edit/show_temperature.h"
#include "elic/entry_tables.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/number_format.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"

namespace zemro {

namespace {

constexpr int kFrameTop = 3;
constexpr int kFrameBottom = 21;
constexpr int kFrameLeft = 2;

// One row of the double-line frame, columns 2 to 79: its left end, the fill, the
// junction on the day-column separators (columns 27 and 53) and its right end.
struct FrameRow {
    char left, fill, junction, right;
};
constexpr FrameRow kTopRow = {pc::kDoubleDownRight, pc::kDoubleHorizontal,
                              pc::kDoubleDownHorizontal, pc::kDoubleDownLeft};  // ╔═╦╗
constexpr FrameRow kSeparatorRow = {pc::kDoubleVerticalRight, pc::kDoubleHorizontal,
                                    pc::kDoubleVerticalHorizontal,
                                    pc::kDoubleVerticalLeft};  // ╠═╬╣
constexpr FrameRow kInsideRow = {pc::kDoubleVertical, ' ', pc::kDoubleVertical,
                                 pc::kDoubleVertical};  // ║ ║║
constexpr FrameRow kBottomRow = {pc::kDoubleUpRight, pc::kDoubleHorizontal, pc::kDoubleUpHorizontal,
                                 pc::kDoubleUpLeft};  // ╚═╩╝

// Rows 5 and 13 divide the headings and the two weeks of each day column.
const FrameRow& FrameRowAt(int row) {
    if (row == kFrameTop) return kTopRow;
    if (row == 5 || row == 13) return kSeparatorRow;
    if (row == kFrameBottom) return kBottomRow;
    return kInsideRow;
}

// The pieces add up to 78 characters, which printed from column 2 end at column 79. The separators
// stand 26 columns apart, as do the low fields.
std::string FrameLine(const FrameRow& kind) {
    std::string line(1, kind.left);
    line.append(24, kind.fill);  // columns 3..26
    line += kind.junction;       // 27
    line.append(25, kind.fill);  // 28..52
    line += kind.junction;       // 53
    line.append(25, kind.fill);  // 54..78
    line += kind.right;          // 79
    return line;
}

// Inside rows are printed with their blanks, so drawing the frame also wipes the days and hints in
// it. DrawMonthPage starts at row 5 to keep the headings on row 4.
void DrawFrame(int fromRow) {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    for (int row = fromRow; row <= kFrameBottom; ++row) {
        pc::Locate(row, kFrameLeft);
        pc::Print(FrameLine(FrameRowAt(row)));
    }
}

// The low field of each day column; the day number stands 8 columns left of it and the
// high field 7 columns right of it.
constexpr int kLowFieldColumns[3] = {12, 38, 64};
constexpr int kHighOffset = 7;

std::string MonthTitle(int month) {
    std::string title = std::string(MonthTable[month].name);
    title.erase(title.find_last_not_of(' ') + 1);
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (!EntryState.assembling) title += " " + std::to_string(WorkingYear);
    return title;
}

void ShowTitle(int month) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    // Titles differ in width, so the last one is blanked first: MAY 1993 would otherwise leave the
    // ends of SEPTEMBER 1993 standing. Clearing just those columns spares the leap-year note on
    // the same row.
    if (EntryState.titleLength > 0)
        PrintAt(2, EntryState.titleColumn, std::string(EntryState.titleLength, ' '));
    const std::string title = MonthTitle(month);
    EntryState.titleColumn = CentreColumn(static_cast<int>(title.size()));
    EntryState.titleLength = static_cast<int>(title.size());
    PrintAt(2, EntryState.titleColumn, title);
}

void ShowHint(int row, KeyHint hint, int colour) {
    pc::Color(colour, ScreenColours.BackgroundColour);
    PrintAt(row, kHintColumn, KeyHints[hint]);
}

void ShowMonthHints(int month) {
    const int prompt = ScreenColours.PromptColour;
    ShowHint(18, month != 1 ? kHintPreviousMonth : kHintBlank, prompt);
    ShowHint(19, month != 12 ? kHintNextMonth : kHintBlank, prompt);
    // PrintOrFile answers F10 with a mere click while assembling, so the hint has to change with
    // it.
    if (EntryState.assembling) ShowHint(20, kHintDisabled, ScreenColours.HintColour);
    else ShowHint(20, kHintPrintFile, prompt);
}

// Needs the row, column and day of the month that PlaceMonthDays stored at load.
void DrawDay(int day) {
    const EntryDay& entry = EntryDays[day];
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    std::string label = RightJustify(entry.DayOfMonth, 2, true) + " ";
    if (!EntryState.assembling) label += WeekdayNames[entry.Weekday];
    PrintAt(entry.Row, entry.Column - 8, label);
    const EntryCell low{static_cast<int16_t>(day), kLowColumn};
    const EntryCell high{static_cast<int16_t>(day), kHighColumn};
    // Only a high strictly below its low puts both values in alert colours. Equal values keep
    // their cell colours here, although entering them can make ConsistentOrConfirmed ask.
    if (entry.High != NonTemperature && entry.High < entry.Low) {
        DrawValue(low, entry.Low, AlertAttribute());
        DrawValue(high, entry.High, AlertAttribute());
    } else {
        DrawCell(low);
        DrawCell(high);
    }
}

// Row 25: the big-spread alert on the left, the file on the right ending at column 78.
void ShowBottomLine() {
    const std::string unit = UnitSign();
    if (Settings.RangeAlert != 0) {
        const int amount = ShownSpread(Settings.RangeAlert);
        pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
        PrintAt(25, 2, FormatUsing("Big-spread alert is set at ##&.", amount, unit));
    } else {
        pc::Color(ScreenColours.AlertColour, ScreenColours.BackgroundColour);
        PrintAt(25, 2, "Big-spread alert is turned off.");
    }
    // A long path keeps its end, the file's name, clear of the alert text.
    std::string file = "File " + EntryState.path;
    constexpr std::size_t kRoom = 45;
    // 45 characters fill columns 34 to 78, and the turned-off text ends at column 32. With a long
    // path the word File is cut away first.
    if (file.size() > kRoom) file = file.substr(file.size() - kRoom);
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintAt(25, 79 - static_cast<int>(file.size()), file);
}

}  // namespace

// Sets no colour of its own: callers choose it with pc::Color first.
void ShowEntryTitle() {
    const std::string title = EntryState.assembling ? "Assembling built-up database " +
                                                          Settings.NewDatabaseFile.Trimmed() + "."
                                                    : std::string(" WEATHER HISTOGRAPH FACILITY ");
    PrintAt(1, CentreColumn(static_cast<int>(title.size())), title);
}

void SetColours(const TextAttr& attr) { pc::Color(attr.foreground, attr.background); }

TextAttr CellAttribute(int16_t colour) {
    if (Monochrome) return {ScreenColours.TextColour, ScreenColours.BackgroundColour};
    return {colour, ScreenColours.BackgroundColour};
}

TextAttr AlertAttribute() {
    return {ScreenColours.AlertColour + 16, ScreenColours.BackgroundColour};
}

// The foreground asked for counts only in colour; in monochrome the bar's colours mark the field
// instead.
TextAttr FieldAttribute(int16_t foreground) {
    if (Monochrome) return {ScreenColours.BarTextColour, ScreenColours.BarColour};
    return {foreground, ScreenColours.FieldColour};
}

// Weekdays must be filled in before this runs, as the starting row comes from the first day's:
// weekday 1 gives row 6 and weekday 7 row 12. If a month starts on weekday 4, days 1 to 4 take
// rows 9 to 12, days 5 to 11 rows 14 to 20, and day 12 opens the second day column on row 6.
void PlaceMonthDays(int month) {
    const int first = FirstDayOfMonth(month);
    int row = 5 + EntryDays[first].Weekday;
    int dayColumn = 0;
    for (int i = 0; i < DaysInMonth(month); ++i) {
        EntryDay& entry = EntryDays[first + i];
        entry.Month = static_cast<int16_t>(month);
        entry.DayOfMonth = static_cast<int16_t>(i + 1);
        entry.Row = static_cast<int16_t>(row);
        // A 31-day month starting on a Saturday reaches place 37 of 42, so three day columns
        // suffice; the min keeps the index inside the array regardless.
        entry.Column = static_cast<int16_t>(kLowFieldColumns[std::min(dayColumn, 2)]);
        // A day column holds two weeks, rows 6..12 and 14..20 (13 is a separator).
        const bool saturday = entry.Weekday == 7;
        // Saturday's step of two jumps the separator: row 12 goes to 14 and stays there, while row
        // 20 goes to 22 and so moves to the next day column.
        row += saturday ? 2 : 1;
        if (row > (saturday ? 14 : 20)) {
            row = 6;
            ++dayColumn;
        }
    }
}

// Takes the value as an argument rather than from EntryDays, so ConsistentOrConfirmed can show a
// value not yet accepted and put the stored one back with DrawCell. The result is
// ShowTemperature's, which LeaveCell quotes in its notice.
int16_t DrawValue(const EntryCell& cell, int16_t value, const TextAttr& attr) {
    const EntryDay& entry = EntryDays[cell.day];
    const bool high = cell.column == kHighColumn;
    pc::Locate(entry.Row, entry.Column + (high ? kHighOffset : 0));
    SetColours(attr);
    return ShowTemperature(value, high ? 3 : 2);
}

int16_t DrawCell(const EntryCell& cell) {
    return DrawValue(cell, CellValue(EntryDays, cell), CellAttribute(CellColour(EntryDays, cell)));
}

// Follows EntryState.revisions, so that flag must be updated before the call.
void ShowSaveHint() {
    ShowHint(kSaveHintRow, EntryState.revisions ? kHintSave : kHintBlank,
             ScreenColours.PromptColour);
}

// Blanks the hint even with revisions pending, while SaveOrRestore asks its questions.
void EraseSaveHint() { ShowHint(kSaveHintRow, kHintBlank, ScreenColours.TextColour); }

// The frame goes before the hints and days because its blanks would cover them. The summary is
// computed anew before it is shown, so it matches the day table as it stands.
void DrawMonthPage(int month) {
    EntryState.shownMonth = static_cast<int16_t>(month);
    DrawFrame(5);
    ShowTitle(month);
    ShowSaveHint();
    ShowMonthHints(month);
    const int first = FirstDayOfMonth(month);
    for (int day = first; day < first + DaysInMonth(month); ++day) DrawDay(day);
    ComputeMonthSummary(month);
    ShowMonthSummary(month);
}

void DrawEntryScreen() {
    pc::ShowCursor(false);
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Cls();
    ShowEntryTitle();
    if (YearLength == 366) {
        pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
        PrintAt(2, 66, "(a leap year)");
    }
    DrawFrame(kFrameTop);
    const std::string heading = "DAY   LOW    HIGH " + UnitSign() + " ";
    // Starting six columns left of the low field puts LOW at column 12 and HIGH at column 19 in
    // the first day column, where the fields begin.
    for (const int low : kLowFieldColumns) PrintAt(4, low - 6, heading);
    ShowWithdrawHint(true);
    ShowBottomLine();
    // Cls has already removed the old title, so ShowTitle has nothing to blank.
    EntryState.titleLength = 0;
    DrawMonthPage(EntryDays[EntryState.cursor.day].Month);
}

}  // namespace zemro
