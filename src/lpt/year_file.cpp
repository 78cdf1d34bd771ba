// A year's daily lows and highs as a text file beside the annual file: .ZMF for degrees
// F, .ZMC for degrees C.
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "lpt/page_conventions.h"
#include "lpt/program_notice.h"
#include "lpt/year_printout.h"
#include "lpt/year_values.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/locality_box.h"
#include "util/number_format.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/yes_no.h"

namespace zemro {
namespace {

// Twelve marks starting at column 34 fill columns 34 to 45, the middle of an 80-column row.
constexpr int kMonthsRow = 14;
constexpr int kMonthsColumn = 34;
constexpr char kMonthToWrite = pc::kWhiteSmilingFace;
constexpr char kMonthWritten = pc::kBlackSmilingFace;

// The lines of one month: heading, one line per day, averages, degree-days (degrees F
// only) and a rule.
void AddMonth(std::string& text, int month, int year, const EntryDayTable& days,
              const MonthSummaryEntry& summary) {
    // Converted once, on first use, because the degree sign is two bytes in UTF-8 but a single
    // character in code page 437.
    static const std::string degreeDays = pc::Utf8ToCp437("      #### &ing °days.");
    const std::string abbreviation = MonthAbbreviation(month);
    AddLine(text, FormatUsing("Day    ####     Low   High &", year, UnitSign()));
    const int first = FirstDayOfMonth(month);
    // d counts days of the year: it indexes the table directly and is also printed as the first
    // column.
    for (int d = first; d < first + DaysInMonth(month); ++d) {
        const EntryDay& day = days[d];
        // A weekday outside 1 to 7 falls back to entry 0, so a damaged or unfilled record cannot
        // index past the names.
        const int weekday = day.Weekday >= 1 && day.Weekday <= 7 ? day.Weekday : 0;
        AddLine(text, FormatUsing("### \\ \\ \\ \\ ##  ###   ####", d, WeekdayNames[weekday],
                                  abbreviation, day.DayOfMonth, ShownTemperature(day.Low),
                                  ShownTemperature(day.High)));
    }
    AddLine(text, FormatUsing("  \\ \\ AVERAGES: ###.# ####.#", abbreviation,
                              ShownDegrees(summary.LowAverage), ShownDegrees(summary.HighAverage)));
    // A Fahrenheit month is therefore two lines longer than a Celsius one.
    if (DataUnit() == TemperatureUnit::Fahrenheit) {
        AddLine(text, FormatUsing(degreeDays, summary.HeatingDegreeDays, "Heat"));
        AddLine(text, FormatUsing(degreeDays, summary.CoolingDegreeDays, "Cool"));
    }
    AddLine(text, " " + std::string(27, '-'));
}

void WaitForKey() {
    std::string key;
    int code = 0;
    GetKey(key, code);
}

// The question before writing; true when the user goes on and any old file is gone.
bool ConfirmFiling(const std::string& outputName, const std::string& path) {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Cls();
    ShowMessage(1, " WEATHER HISTOGRAPH FACILITY ");
    ShowLocalityBox(4, ScreenColours.BrightColour);
    pc::Color(ScreenColours.PromptColour);
    ShowMessage(7, "Am about to create ASCII file " + outputName + " for this locality.");
    pc::Color(ScreenColours.MessageColour);
    ShowMessage(9, "The file will be approximately 12K long.");
    ShowMessage(10, "Temperatures will be given in " + UnitSign() + ".");

    // Looked up once, before the question, since the answer decides the beep, the wording of the
    // prompt and whether there is a file to delete afterwards.
    const bool exists = pc::FileExists(path);
    pc::Color(ScreenColours.PromptColour);
    if (exists) pc::Beep();
    int column = 0;
    ShowMessage(12, exists ? path + " already exists.  Overwrite it? [Y/N]: " : "Continue? [Y/N]: ",
                column);
    pc::Locate(12, column);
    int16_t escAllowed = -1;
    // A refusal returns before the deletion below, so an existing file stays as it was.
    if (AskYesNo(escAllowed) == 0) return false;
    ShowMessage(0, "");
    // Deleting first shows up a file that cannot be accessed before any text is built; the user is
    // told and the filing ends there.
    if (exists && pc::DeleteFile(path) != pc::kDosOk) {
        pc::Beep();
        ShowMessage(12, "Cannot access " + path + ". Press any key. ");
        WaitForKey();
        return false;
    }
    return true;
}

}  // namespace

// Asks first, then builds the whole text in memory, marking months off on the screen, and writes
// it in one step at the end. Only the file name is taken from path; the output goes to
// DataDirectory.
void FileYear(const EntryDayTable& days, const MonthSummaryTable& summary, std::string_view path) {
    const std::string fileName = FileNameOfPath(path);
    const int year = TakeYearOfAnnualFile(fileName);
    // Keeps at most the first eight characters of the name and lets the unit choose the extension,
    // so Celsius and Fahrenheit files of one year can stand side by side.
    const std::string outputName =
        fileName.substr(0, 8) + (DataUnit() == TemperatureUnit::Celsius ? ".ZMC" : ".ZMF");
    const std::string outputPath = DataDirectory + outputName;
    if (!ConfirmFiling(outputName, outputPath)) return;

    pc::ShowCursor(false);
    pc::Color(ScreenColours.MessageColour);
    ShowMessage(12, "Creating " + outputPath + ".");
    pc::Color(ScreenColours.TextColour);
    pc::Locate(kMonthsRow, kMonthsColumn);
    // All twelve marks are drawn as pending first; the loop below overwrites them one at a time
    // from the left.
    pc::Print(std::string(12, kMonthToWrite));

    std::string text;
    AddLine(text, ProgramVersionLine);
    AddLine(text, Settings.Caption.Trimmed());
    AddLine(text, Settings.CreditLine.Trimmed());
    AddLine(text, "Temperatures are given in degrees " + UnitWord() + ".");
    AddLine(text, " -99 degrees represents a non-temperature.");
    // Months run from 1 to 12 and index the summary table directly, so its entry 0 is not read
    // here.
    for (int month = 1; month <= 12; ++month) {
        AddMonth(text, month, year, days, summary[month]);
        // Month 1 lands on column 34 and month 12 on column 45. A mark means the month's text is
        // ready, not that it is on disk, as the file is written after the loop.
        pc::Locate(kMonthsRow, kMonthsColumn + month - 1);
        pc::Print(std::string(1, kMonthWritten));
    }

    // Written whole through a temporary file: a full disk never leaves half a file.
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    // On failure the message goes on row 15, under the row of marks, and waits for a key so that
    // it can be read before the function returns.
    if (pc::ReplaceFile(outputPath, bytes) != pc::kDosOk) {
        pc::Beep();
        pc::Color(ScreenColours.PromptColour);
        ShowMessage(15, "Unable to create " + outputPath + ". Press any key. ");
        WaitForKey();
        return;
    }
    pc::Color(ScreenColours.MessageColour);
    ShowMessage(15, "DONE!");
    Pause(0.7f);
}

}  // namespace zemro
