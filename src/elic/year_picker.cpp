/*
 * Finds the year for data entry, either from the locality's existing annual files or from a typed
 * number. YearPicker offers the list first and then the entry screen, from which F1 leads back to
 * the list, until a year is accepted or the user withdraws. Both ways end in Accept, which sets
 * WorkingYear, the calendar, FileNameText and RunFlag together. RunFlag also carries the result of
 * each step, so it has to be read before another call changes it.
 */
#include <optional>
#include <string>

#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "edit/year_prompt.h"
#include "elic/pickers.h"
#include "pc/machine/clock.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/centre_text.h"
#include "util/keys.h"
#include "util/locality_box.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

// The offsets below follow this row, but the box in ShowEntryScreen has fixed rows.
constexpr int kBaseRow = 12;

// The texts of the year picker with their rows, as offsets from the base row.
struct YearPickerLine {
    int offset;
    const char* text;
};
constexpr YearPickerLine kListHeading = {0, "Select one of the following files."};
constexpr YearPickerLine kFirstListHeading = {
    0, "   Select one of the following files --OR-- press <Esc> to enter a new year."};
constexpr YearPickerLine kListLine = {2, "press <F1> to select from a list of existing files"};
constexpr YearPickerLine kTitle = {-4, "Record daily temperatures."};
constexpr YearPickerLine kOrLine = {1, "-- OR --"};
constexpr YearPickerLine kYearPrompt = {0, "Enter the year to be added or edited:     "};
constexpr YearPickerLine kTooEarly = {1, "Too early:-  must be after 1582.  Press any key. "};
constexpr YearPickerLine kWithdrawLine = {5, "<Esc> Withdraw."};

int Row(const YearPickerLine& line) { return kBaseRow + line.offset; }
int Length(const YearPickerLine& line) {
    return static_cast<int>(std::string_view(line.text).size());
}
int StartColumn(const YearPickerLine& line) { return CentreColumn(Length(line)); }

// The two lines that the warnings on the row below the prompt cover.
void ShowOrAndWithdraw() {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintCentred(Row(kOrLine), kOrLine.text);
    pc::Color(ScreenColours.HintColour);
    PrintAt(Row(kWithdrawLine), StartColumn(kListLine), kWithdrawLine.text);
}

// The year entry screen; returns the column of the year field, the last four blanks of
// the prompt.
int ShowEntryScreen() {
    ShowTitleScreen();
    ShowLocalityBox(5, ScreenColours.BrightColour);
    const int listColumn = StartColumn(kListLine);
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    // Rows 10 to 16 enclose the prompt on row 12, "-- OR --" on 13 and the F1 line on 14. The
    // title on row 8 and the withdraw hint on row 17 stay outside.
    DrawBox(10, listColumn - 2, 16, listColumn + Length(kListLine) + 1, 2);
    pc::Color(ScreenColours.MessageColour);
    PrintCentred(Row(kTitle), kTitle.text);
    pc::Color(ScreenColours.PromptColour);
    const int promptColumn = PrintCentred(Row(kYearPrompt), kYearPrompt.text);
    pc::Color(ScreenColours.TextColour);
    PrintCentred(Row(kListLine), kListLine.text);
    ShowOrAndWithdraw();
    return promptColumn + Length(kYearPrompt) - 4;
}

void ReportNoYearlyRecords() {
    const int row = pc::CursorRow();
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(row, "No yearly records found for locatity " + Settings.Locality.Trimmed() + ".");
    const int column = PrintCentred(row + 2, "Press any key and then you can enter the year");
    SoundCue(kClick);
    PrintAt(row + 3, column, "for which you want to create a new record. ");
    WaitForAnyKey();
}

// When no year comes back, PickerList.filesFound tells the cases apart: 0 is NoFiles, above 0 is
// Escaped, and -1, a listing never made, is Stopped.
enum class ListOutcome { Chosen, NoFiles, Escaped, Stopped };

// The list of the locality's annual files; a file chosen gives its year.
ListOutcome OfferExistingFiles(bool firstTime, int& year) {
    if (firstTime) {
        // Adding 4 keeps the kind of list, since 5 MOD 4 is still 1, but a mode above 3 changes
        // the Esc hint to one about entering a new year.
        FilePicker(kChooseAnnualFile + 4, kFirstListHeading.text);
    } else {
        FilePicker(kChooseAnnualFile, kListHeading.text);
    }
    // RunFlag guards the index, because modeResult is -1 after Esc. A name that yields no year is
    // handled like no choice.
    const std::optional<int> chosen =
        RunFlag != 0 ? ParseAnnualYear(PickerList.names[PickerList.modeResult].name.Trimmed())
                     : std::nullopt;
    if (chosen) {
        year = *chosen;
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        pc::Cls();
        return ListOutcome::Chosen;
    }
    if (PickerList.filesFound == 0) return ListOutcome::NoFiles;
    if (PickerList.filesFound > 0) return ListOutcome::Escaped;
    return ListOutcome::Stopped;  // no locality, or the data drive given up
}

// The calendar is set after WorkingYear because SetYearCalendar is handed no year of its own.
void Accept(int year) {
    WorkingYear = static_cast<int16_t>(year);
    SetYearCalendar();
    FileNameText = AnnualFileName(Settings.Locality.Trimmed(), year);
    RunFlag = -1;
}

// Asks for a typed year until one is accepted (true), F1 asks for the list (false, with
// RunFlag set) or Esc withdraws (false, RunFlag clear).
bool AskForYear(int fieldColumn, int& year) {
    YearPrompt field(Row(kYearPrompt), fieldColumn);
    // The accept function prints its messages without choosing a colour, so they depend on the one
    // set here.
    field.afterField = [] { pc::Color(ScreenColours.AlertColour, ScreenColours.BackgroundColour); };
    field.key = [](int16_t key) {
        if (key == kKeyF1) return true;
        SoundCue(kAlert);
        return false;
    };
    field.accept = [](int16_t value) {
        // 1583 is the first full year of the Gregorian calendar, so 1582 is refused and 1583 goes
        // on to the next test.
        if (value < 1583) {
            SoundCue(kClick);
            ShowMessage(Row(kTooEarly), kTooEarly.text);
            WaitForAnyKey();
            ShowMessage(0, "");
            ShowOrAndWithdraw();
            return false;
        }
        // Years from 1950 to 2020 pass at once; 1949 or 2021 must be confirmed. The question
        // appears on the "-- OR --" row, so that text is drawn again afterwards.
        if (value >= 1950 && value <= 2020) return true;
        ShowMessage(Row(kOrLine), "Year " + std::to_string(value) + " for sure? (Y/N) ");
        int16_t escAllowed = -1;
        const bool sure = AskYesNo(escAllowed) != 0;
        ShowMessage(0, "");
        ShowOrAndWithdraw();
        return sure;
    };
    // The field starts with the year last worked on, or with the present year when there is none.
    int16_t value = static_cast<int16_t>(WorkingYear > 0 ? WorkingYear : pc::Today().year);
    if (!AskYear(field, value)) return false;
    year = value;
    return true;
}

}  // namespace

void YearPicker() {
    bool firstTime = true;
    bool listWanted = true;
    int year = 0;
    for (;;) {
        if (listWanted) {
            switch (OfferExistingFiles(firstTime, year)) {
                case ListOutcome::Chosen: Accept(year); return;
                case ListOutcome::NoFiles: ReportNoYearlyRecords(); break;
                case ListOutcome::Escaped:
                    // On the first list Esc means "enter a new year" and leads to the prompt. On a
                    // list called up with F1 it withdraws, and RunFlag is still clear for the
                    // caller.
                    if (!firstTime) return;  // withdrawn
                    break;
                case ListOutcome::Stopped: return;
            }
            firstTime = false;
            // Esc or an empty listing can leave RunFlag clear. It is set again here because a
            // clear flag after AskForYear is read as a withdrawal.
            RunFlag = -1;
        }
        if (AskForYear(ShowEntryScreen(), year)) {
            Accept(year);
            return;
        }
        // AskForYear also returns false for F1, but with RunFlag set, and the loop then shows the
        // list again.
        if (RunFlag == 0) return;
        listWanted = true;
    }
}

}  // namespace zemro
