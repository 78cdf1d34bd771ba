// The data-entry screen's run: load, then edit the cursor cell until the user leaves.
#include "elic/entry_screen.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/annual_file.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "edit/number_field.h"
#include "elic/entry_tables.h"
#include "pc/machine/text_screen.h"

namespace zemro {

const std::array<std::string, 9> KeyHints = {
    std::string(23, ' '),      "<PgDn> Next month.",     "<PgUp> Previous month.",
    "<F10> Print/file ASCII.", "<F10> is disabled.",     "<F1> Save revisions.",
    "<F> File year's data.",   "<P> Print year's data.", "<Esc> Withdraw.",
};

EntryDayTable EntryDays;
EntryDayTable SavedDays;
MonthSummaryTable MonthSummary;
EntryScreenRecord EntryState;

namespace {

// How the field of the cursor cell ended.
struct FieldEnd {
    enum class Kind { Value, Escape, Key } kind = Kind::Value;
    int16_t value = 0;  // the value entered (degrees F), or the key's scan code
};

// NumberField answers through its arguments: a column of 0 means Esc, and a width of 0 means that
// a key ended the field and value holds its scan code. It works on a copy of the cell's value, so
// the day table stays as it was until AcceptEnteredValue stores the result.
FieldEnd EditCursorCell() {
    const EntryCell cell = EntryState.cursor;
    const EntryDay& day = EntryDays[cell.day];
    const bool high = cell.column == kHighColumn;
    const int16_t colour = CellColour(EntryDays, cell);
    // A cell in the unchanged colour keeps it while being edited; missing, out-of-range and
    // changed cells are all edited in the changed colour.
    SetColours(FieldAttribute(colour == kCellUnchanged ? kCellUnchanged : kCellChanged));
    int column = day.Column + (high ? 7 : 0);
    int width = high ? 3 : 2;
    int mode = kNumberSigned | kNumberConvert;
    int16_t value = CellValue(EntryDays, cell);
    NumberField(day.Row, column, value, width, mode);
    if (column == 0) return {FieldEnd::Kind::Escape, 0};
    if (width == 0) return {FieldEnd::Kind::Key, value};
    return {FieldEnd::Kind::Value, value};
}

// Esc: with revisions the user chooses to save them or not. False when the screen stays
// (the save asked for could not be made).
bool LeaveEntryScreen() {
    if (EntryState.revisions) {
        EraseSaveHint();
        if (AskOnQuestionRow("SAVE REVISIONS? (Y/N) ") && !SaveRevisions("exit.")) {
            ShowSaveHint();
            return false;
        }
    }
    CloseEntryFile();
    return true;
}

bool EndsWithScratchName(std::string_view path) {
    constexpr std::string_view kScratch = "BA$E.RAW";
    if (path.size() < kScratch.size()) return false;
    const std::string_view end = path.substr(path.size() - kScratch.size());
    return std::equal(end.begin(), end.end(), kScratch.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

void EntryScreen(std::string_view path) {
    EntryState = EntryScreenRecord{};
    EntryState.path = std::string(path);
    EntryState.assembling = EndsWithScratchName(path);
    if (EntryState.assembling) RunFlag = 0;
    if (!LoadEntryFile()) {
        RunFlag = 0;
        return;
    }
    DrawEntryScreen();
    // A file of the other calendar's length is edited by this year's calendar; said once.
    if (!EntryState.assembling && !AnnualLengthFitsYear(EntryState.fileLength, WorkingYear)) {
        // A length of many digits leaves out "long", so that the notice keeps to its row.
        const std::string days =
            std::to_string(WorkingYear) + " has " + std::to_string(YearLength) + " days.";
        const std::string file =
            "NOTICE:- " + FileNameOf(path) + " is " + std::to_string(EntryState.fileLength);
        const std::string notice = file + " bytes long; " + days;
        ShowNotice(notice.size() <= kLongestNotice ? notice : file + " bytes; " + days);
    }
    for (;;) {
        const FieldEnd end = EditCursorCell();
        if (end.kind == FieldEnd::Kind::Escape) {
            if (LeaveEntryScreen()) break;
        } else if (end.kind == FieldEnd::Kind::Key) {
            EntryKey(end.value);
        } else if (AcceptEnteredValue(end.value)) {
            AdvanceCursor();
        } else {
            DrawCell(EntryState.cursor);
        }
    }
    pc::ShowCursor(false);
    if (!EntryState.assembling) Settings.LastAnnualFile = FileNameOf(path);
}

}  // namespace zemro
