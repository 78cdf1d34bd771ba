// A year's daily lows and highs on six printed pages, two months a page, each month in
// two columns of days with its averages and degree-days.
#include "lpt/year_printout.h"

#include <array>
#include <string>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "lpt/page_conventions.h"
#include "lpt/printer_channel.h"
#include "lpt/program_notice.h"
#include "lpt/year_values.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/locality_box.h"
#include "util/number_format.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {
namespace {

constexpr int kPages = 6;
constexpr int kPageDepth = 62;
constexpr int kFailureRow = 16;
constexpr int kPagesRow = 14;     // one character per page
constexpr int kRowsRow = 15;      // one character per print row of the month
constexpr int kRowMarks = 16;     // print rows of the longest month
constexpr int kHeaderLines = 13;  // PageLineCount after a page header
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSecondMonthGap = "\r\n\n\n\n";  // counts as 5 lines
constexpr char kOddMonthMark = pc::kWhiteSmilingFace;
constexpr char kEvenMonthMark = pc::kBlackSmilingFace;
constexpr char kRowsToSendMark = pc::kMiddleDot;

std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string ValueText(int16_t shown) {
    return shown == NonTemperature ? "?" : std::to_string(shown);
}

// One day in a column: day of the year, weekday, day of the month, low and high.
std::string DayColumn(const EntryDay& day, int dayOfYear) {
    return std::string(10, ' ') + RightAligned(std::to_string(dayOfYear), 3) + "   " +
           std::string(WeekdayNames[day.Weekday < 1 || day.Weekday > 7 ? 0 : day.Weekday]) + " " +
           RightAligned(std::to_string(day.DayOfMonth), 2) + "   " +
           RightAligned(ValueText(ShownTemperature(day.Low)), 3) + "   " +
           RightAligned(ValueText(ShownTemperature(day.High)), 4);
}

std::string AverageField(float stored) {
    const float shown = ShownDegrees(stored);
    return shown < -98 ? std::string("    ?  ") : FormatUsing(" ####.#", shown);
}

// The month's averages in the right column; empty when it has neither.
std::string AveragesColumn(int month, const MonthSummaryEntry& summary) {
    if (summary.LowAverage < -98 && summary.HighAverage < -98) return {};
    return std::string(10, ' ') + MonthAbbreviation(month) + " AVERAGES " +
           AverageField(summary.LowAverage) + AverageField(summary.HighAverage);
}

// A whole number as the era printed it in a text: a blank before a positive one.
std::string NumberText(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// The ten header strings of the first page.
std::array<std::string, 10> FirstPageHeader(std::string_view fileName, int year) {
    return {
        "\n\n\n",
        CentrePrintedText(" WEATHER HISTOGRAPH FACILITY "),
        CentrePrintedText(ProgramNoticeLine),
        " ",
        CentrePrintedText("File " + std::string(fileName)),
        CentrePrintedText(Settings.Caption.Trimmed()),
        CentrePrintedText(Settings.CreditLine.Trimmed()),
        " ",
        CentrePrintedText(std::to_string(year) + " data for " + Settings.Locality.Trimmed() +
                          " in degrees " + UnitWord() + "."),
        "\n",
    };
}

// Seventy characters over the two day columns; IBM prints the unit between them.
std::string ColumnHeading() {
    const std::string half = std::string(6, ' ') + "Day      Low   High";
    const bool ibm = !Settings.PrinterEpson && !Settings.PrinterOther;
    const std::string gap = ibm ? "    " + UnitSign() + "    " : std::string(10, ' ');
    return std::string(10, ' ') + half + gap + half;
}

std::string ColumnUnderline() {
    const std::string half = std::string(10, ' ') + std::string(25, pc::kSingleHorizontal);
    return half + half;
}

class YearPrintout {
public:
    YearPrintout(const EntryDayTable& days, const MonthSummaryTable& summary,
                 std::string_view fileName, int year, int16_t channel)
        : days_(days),
          summary_(summary),
          year_(year),
          channel_(channel),
          header_(FirstPageHeader(fileName, year)) {}

    // Sends the twelve months; false when the user withdrew.
    bool Run() {
        for (int month = 1; month <= 12; ++month) {
            if (!SendMonth(month)) return false;
        }
        return true;
    }

    int16_t channel() const { return channel_; }

private:
    // Text converted for the emulation, then its line end unconverted, as one write.
    bool SendText(std::string_view text, std::string_view lineEnd = kLineEnd) {
        return Send(PrinterText(text) + std::string(lineEnd));
    }
    bool Send(std::string_view bytes) { return SendOrWithdraw(bytes, channel_, kFailureRow); }

    bool SendPageHeader() {
        int empty = 0;
        for (const std::string& line : header_) {
            if (line.empty()) {
                ++empty;
                continue;
            }
            // Line feeds of the header are paper movement, not text to convert.
            const bool feeds = line.find_first_not_of('\n') == std::string::npos;
            if (!(feeds ? Send(line + std::string(kLineEnd)) : SendText(line))) return false;
        }
        if (empty > 0 && !Send(std::string(empty, '\n'))) return false;
        pageLineCount_ = kHeaderLines;
        // Later pages drop the program notice and keep the same number of lines.
        if (!header_.back().empty()) {
            for (std::size_t i = 2; i + 1 < header_.size(); ++i) header_[i] = header_[i + 1];
            header_.back().clear();
        }
        return true;
    }

    void ShowRowMarks(char mark, int sent) {
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        pc::Locate(kRowsRow, CentreColumn(kRowMarks));
        const char other = mark == kOddMonthMark ? kEvenMonthMark : kOddMonthMark;
        pc::Print(std::string(sent, other) + std::string(kRowMarks - sent, mark));
    }

    bool SendMonth(int month) {
        const int length = DaysInMonth(month);
        const int rows = length / 2 + 1;
        const int first = FirstDayOfMonth(month);

        if (pageLineCount_ == 0) {
            if (!SendPageHeader()) return false;
        } else {
            if (!Send(kSecondMonthGap)) return false;
            pageLineCount_ += 5;
        }
        if (!SendText(CentrePrintedText(MonthCapitals(month) + " " + std::to_string(year_))) ||
            !SendText(ColumnHeading()) || !SendText(ColumnUnderline()))
            return false;
        pageLineCount_ += 3;

        const char mark = month % 2 == 1 ? kOddMonthMark : kEvenMonthMark;
        ShowRowMarks(mark, 0);
        for (int k = 1; k <= rows; ++k) {
            if (!SendPrintRow(month, first, length, rows, k)) return false;
            ShowRowMarks(mark, k);
        }
        pageLineCount_ += rows;

        const MonthSummaryEntry& summary = summary_[month];
        if (DataUnit() == TemperatureUnit::Fahrenheit &&
            (summary.HeatingDegreeDays > 0 || summary.CoolingDegreeDays > 0)) {
            std::string name(MonthTable[month].name);
            name.erase(name.find_last_not_of(' ') + 1);
            SendPrinterDirect(std::string(16, ' ') +
                                  FormatUsing("& degree-days:& Heating and& Cooling.", name,
                                              NumberText(summary.HeatingDegreeDays),
                                              NumberText(summary.CoolingDegreeDays)) +
                                  std::string(kLineEnd),
                              channel_);
            ++pageLineCount_;
        }

        if (month % 2 == 0) {
            const int page = month / 2;
            const std::string number = std::to_string(page);
            if (!Send(PageFill(kPageDepth, pageLineCount_) +
                      PageNumberLine(page, 38 - static_cast<int>(number.size())) + "\f"))
                return false;
            pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
            MarkPageSent(kPagesRow, kPages, page);
            pageLineCount_ = 0;
        }
        return true;
    }

    // Row k: day first + k - 1 on the left, day first + rows + k - 1 on the right; the
    // first right position past the month holds the averages, later ones stay empty.
    bool SendPrintRow(int month, int first, int length, int rows, int k) {
        const int left = first + k - 1;
        std::string text = DayColumn(days_[left], left);
        const int rightIndex = rows + k - 1;  // 0-based position within the month
        if (rightIndex < length) {
            const int right = first + rightIndex;
            text += DayColumn(days_[right], right);
        } else if (rightIndex == length) {
            // The averages go straight to the printer; a fault there is not offered again.
            if (!SendText(text, "")) return false;
            const std::string averages = AveragesColumn(month, summary_[month]);
            if (!averages.empty()) SendPrinterDirect(averages, channel_);
            return Send(kLineEnd);
        }
        return SendText(text);
    }

    const EntryDayTable& days_;
    const MonthSummaryTable& summary_;
    int year_;
    int16_t channel_;
    std::array<std::string, 10> header_;
    int pageLineCount_ = 0;
};

// The question before printing; true when the user goes on.
bool ConfirmPrinting(int year) {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Cls();
    ShowMessage(1, " WEATHER HISTOGRAPH FACILITY ");
    ShowLocalityBox(4, ScreenColours.BrightColour);
    pc::Color(ScreenColours.TextColour);
    ShowMessage(9, "NOTICE:- The printout will be six pages long.");
    pc::Color(ScreenColours.MessageColour);
    ShowMessage(7, "Print the current " + std::to_string(year) + " data for this locality.");
    pc::Color(ScreenColours.HintColour);
    pc::Locate(25, 2);
    pc::Print("<Esc>:Withdraw");
    pc::ShowCursor(true);
    pc::Color(ScreenColours.PromptColour);
    ShowMessage(11, "The printout will be in degrees " + UnitWord() + ".");
    int column = 0;
    ShowMessage(13, "Continue? [Y/N]: ", column);
    pc::Locate(13, column);
    int16_t escAllowed = -1;
    const bool yes = AskYesNo(escAllowed) != 0;
    pc::ShowCursor(false);
    return yes;
}

}  // namespace

void PrintYear(const EntryDayTable& days, const MonthSummaryTable& summary, std::string_view path) {
    const std::string fileName = FileNameOfPath(path);
    const int year = TakeYearOfAnnualFile(fileName);
    if (!ConfirmPrinting(year)) return;

    ShowMessage(0, "");
    pc::Locate(13, 1);
    int16_t channel = OpenPrinterChannel();
    if (channel == 0) return;

    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    ShowMessage(13, "PAGES SENT");
    ShowPagesToSend(kPagesRow, kPages);
    ShowMessage(kRowsRow, std::string(kRowMarks, kRowsToSendMark));

    YearPrintout printout(days, summary, fileName, year, channel);
    printout.Run();
    channel = printout.channel();
    ClosePrinterChannel(channel, kFailureRow);
    SoundCue(kClick);
}

}  // namespace zemro
