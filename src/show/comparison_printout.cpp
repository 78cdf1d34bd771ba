// The twelve months of the monthly comparison on paper: several months a page for a
// few years, or a month over several pages for many.
#include <algorithm>
#include <string>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "lpt/page_conventions.h"
#include "lpt/printer_channel.h"
#include "lpt/program_notice.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "show/comparison_table.h"
#include "show/monthly_comparison.h"
#include "util/centre_text.h"
#include "util/number_format.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr int kPageDepth = 63;
constexpr int kFailureRow = 24;
const std::string kLineEnd = "\r\n";

// How the twelve months go onto pages: months per page, or pages per month with the
// years each of them holds.
struct PagePlan {
    int monthsPerPage = 0;  // 0 when a month takes several pages
    // Stays 1 when months share a page; Run chooses its loop by monthsPerPage, not by this.
    int pagesPerMonth = 1;
    // Set only when a month takes several pages; otherwise it stays 0 and is not read.
    int yearsPerPage = 0;
    int pages = 0;
};

// The page count is needed before printing starts, for the notice, so it is worked out from the
// number of years alone. Twelve years go two months to a page, on 6 pages; 100 years take 3 pages
// a month, 36 in all.
PagePlan PlanPages(int n) {
    PagePlan plan;
    if (n <= 48) {
        // Each choice divides 12 exactly. Run steps through the months by this number, so one that
        // did not would carry its inner loop past month 12.
        plan.monthsPerPage = n <= 5 ? 4 : n <= 10 ? 3 : n <= 19 ? 2 : 1;
        plan.pages = 12 / plan.monthsPerPage;
        return plan;
    }
    plan.pagesPerMonth = n <= 96 ? 2 : n <= 144 ? 3 : n <= 192 ? 4 : n <= 240 ? 5 : 6;
    // The added 1 makes up for the division rounding down, so the pages always hold every year.
    // For 100 years, 101 / 3 + 1 is 34, and the three pages take 34, 34 and 32.
    plan.yearsPerPage = (n + 1) / plan.pagesPerMonth + 1;
    plan.pages = 12 * plan.pagesPerMonth;
    return plan;
}

// Integer part right-aligned in 4, a point and the tenths digit, from the value rounded
// to tenths (halves to even); between -1 and 1 the sign stays.
std::string Tenths(float value) {
    // The sign is taken from the tenths before dividing, since -4 / 10 is 0 and would lose it. So
    // -0.4 becomes -4, then "-0" and "4", padded to "  -0.4".
    const int tenths = RoundHalfEven(value * 10.0f);
    const int magnitude = tenths < 0 ? -tenths : tenths;
    const std::string whole = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
    return std::string(whole.size() < 4 ? 4 - whole.size() : 0, ' ') + whole + "." +
           std::to_string(magnitude % 10);
}

// A number wider than the field is kept whole, which pushes the rest of the row to the right.
std::string RightAligned(int value, std::size_t width) {
    const std::string text = std::to_string(value);
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Each sending step returns false once the user withdraws, and the && and || chains stop there, so
// nothing more is sent. SendLine keeps lines_ up to date, and EndPage relies on that count to
// place the page number; bytes passed straight to Send must be counted by hand.
class ComparisonPrintout {
public:
    ComparisonPrintout(int16_t channel, const PagePlan& plan)
        : channel_(channel), plan_(plan), unit_(DataUnit()) {}

    // Sends every page; false when the user withdrew after a fault.
    bool Run() {
        const int n = static_cast<int>(ComparisonTable.size());
        if (plan_.monthsPerPage > 0) {
            for (int month = 1; month <= 12; month += plan_.monthsPerPage) {
                if (!SendPageHeader()) return false;
                for (int m = month; m < month + plan_.monthsPerPage; ++m) {
                    // The three line feeds bypass SendLine, so lines_ is raised separately below.
                    if (!SendMonthBlock(m) || !SendYears(m, 1, n) || !Send("\n\n\n")) return false;
                    lines_ += 3;
                }
                if (!EndPage()) return false;
            }
            return true;
        }
        for (int month = 1; month <= 12; ++month) {
            // Each page of a long month repeats the page header and the month's headings, so it
            // can be read by itself.
            for (int first = 1; first <= n; first += plan_.yearsPerPage) {
                const int last = std::min(n, first + plan_.yearsPerPage - 1);
                if (!SendPageHeader() || !SendMonthBlock(month) || !SendYears(month, first, last) ||
                    !EndPage())
                    return false;
            }
        }
        return true;
    }

    // SendOrWithdraw is given channel_ itself, so the caller takes the channel back from here
    // before closing it.
    int16_t& channel() { return channel_; }

private:
    bool Send(const std::string& bytes) { return SendOrWithdraw(bytes, channel_, kFailureRow); }
    // The text as the emulation prints it, then the line end; one counted line.
    bool SendLine(const std::string& text) {
        ++lines_;
        return Send(PrinterText(text) + kLineEnd);
    }

    bool SendPageHeader() {
        ++page_;
        // The count starts afresh on each page, at 3 for the line feeds of the opening string,
        // which does not go through SendLine.
        lines_ = 3;
        if (!Send("\r\n\n\n") || !SendLine(CentreText(" WEATHER HISTOGRAPH FACILITY ")))
            return false;
        if (page_ == 1 && !SendLine(CentreText(ProgramNoticeLine))) return false;
        // The locality is the first four characters of the first year's stem: "ABCD1990" would
        // give "ABCD". An empty table gives an empty name instead of a call to front() on nothing.
        const std::string stem = ComparisonTable.empty() ? "" : ComparisonTable.front().Stem;
        return SendLine(" ") && SendLine(CentreText("Locality: " + stem.substr(0, 4))) &&
               SendLine(CentreText("COMPARISON of MONTHLY TEMPERATURES OVER TIME"));
    }

    // Six lines, each counted by SendLine. In Celsius the two degree-day headings are left off,
    // matching the rows, which then carry no degree-days.
    bool SendMonthBlock(int month) {
        static const std::string lines[4] = {
            pc::Utf8ToCp437("───────┬───────────────┬───────────────┬───────────────────"),
            pc::Utf8ToCp437("       │    EXTREME    │    AVERAGE    │"),
            pc::Utf8ToCp437("  YEAR │  HIGH    LOW  │  HIGH    LOW  │"),
            pc::Utf8ToCp437("───────┴───────────────┴───────────────┴───────────────────")};
        const std::string margin(11, ' ');
        if (!SendLine(margin + std::string(59, pc::kSingleHorizontal)) ||
            !SendLine(CentreText(MonthCapitals(month) + " " + UnitSign())) ||
            !SendLine(margin + lines[0]) ||
            !SendLine(margin + lines[1] +
                      (unit_ == TemperatureUnit::Celsius ? "" : "    DEGREE DAYS")) ||
            !SendLine(margin + lines[2] +
                      (unit_ == TemperatureUnit::Celsius ? "" : "  COOLING  HEATING")) ||
            !SendLine(margin + lines[3]))
            return false;
        return true;
    }

    // Both ends are counted from 1 and included, so (m, 1, n) sends the whole table.
    bool SendYears(int month, int first, int last) {
        for (int y = first; y <= last; ++y) {
            if (!SendLine(YearRow(ComparisonTable[static_cast<std::size_t>(y - 1)], month)))
                return false;
        }
        return true;
    }

    // Unlike the screen's row, this one is built only as far as there are figures, with no blanks
    // for missing ones. With a cutoff of 1 or more, averages cannot appear without the extremes
    // before them, so the columns stay in place.
    std::string YearRow(const ComparisonYear& year, int month) const {
        const ComparisonMonth& m = year.Months[month];
        std::string row = std::string(13, ' ') + year.YearText();
        if (m.HighCount > 0 && m.LowCount > 0) {
            row += "   " + RightAligned(ShownTemperature(m.ExtremeHigh, unit_), 4) + "   " +
                   RightAligned(ShownTemperature(m.ExtremeLow, unit_), 4);
        }
        const int cutoff = Settings.CutoffDays;
        // Both counts must reach the cutoff for either average to be printed.
        if (m.HighCount >= cutoff && m.LowCount >= cutoff) {
            row += "    " + Tenths(ShownDegrees(m.HighAverage, unit_)) + "  " +
                   Tenths(ShownDegrees(m.LowAverage, unit_));
            // When neither figure is above zero the pair is left off; when one is, the other shows
            // as a dash. Dash or number, the heating field is 10 characters wide, and cooling
            // takes 5 after its gap.
            if (unit_ == TemperatureUnit::Fahrenheit &&
                (m.CoolingDegreeDays > 0 || m.HeatingDegreeDays > 0)) {
                row += "    " +
                       (m.CoolingDegreeDays < 1 ? "    -" : RightAligned(m.CoolingDegreeDays, 5));
                row += m.HeatingDegreeDays < 1 ? "         -"
                                               : "     " + RightAligned(m.HeatingDegreeDays, 5);
            }
        }
        return row;
    }

    // The fill and the centred page number on every page but the first, then the form
    // feed.
    bool EndPage() {
        // Page 1 gets no fill and no number, just the return and form feed. On a later page with
        // two months of 12 years, lines_ is 7 + 2 * (6 + 12 + 3) = 49, and PageFill is given that
        // against a depth of 63.
        std::string end;
        if (page_ > 1) {
            end = "\r" + PageFill(kPageDepth, lines_) + CentreText(PageNumberLine(page_, 0));
        }
        return Send(end + "\r\f");
    }

    int16_t channel_;
    PagePlan plan_;
    TemperatureUnit unit_;
    // Raised at the start of SendPageHeader, so the first page is 1.
    int page_ = 0;
    int lines_ = 0;
};

}  // namespace

// Called from the comparison screen, with ComparisonTable filled. The plan is made before the
// question so that the user can be told the length first.
void PrintComparison() {
    const PagePlan plan = PlanPages(static_cast<int>(ComparisonTable.size()));
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    ShowMessage(23, "NOTICE:- The twelve-month printout will be " + std::to_string(plan.pages) +
                        " pages long.");
    // The question below takes over MessageMemory, so the notice's place is saved first.
    // ShowMessage(0, "") then erases the question, and the notice is blanked by hand.
    const int noticeColumn = MessageMemory.column, noticeLength = MessageMemory.length;
    int column = 0;
    ShowMessage(24, "Continue? [Y/N] ", column);
    pc::Locate(24, column);
    int16_t escNotAccepted = 0;
    const bool yes = AskYesNo(escNotAccepted) != 0;
    ShowMessage(0, "");
    pc::Locate(23, noticeColumn);
    pc::Print(std::string(static_cast<std::size_t>(noticeLength), ' '));
    if (!yes) return;

    pc::Locate(23, 1);
    int16_t channel = OpenPrinterChannel();
    // Zero means no channel was opened, so there is nothing to close.
    if (channel == 0) return;
    // The fault prompt on row 24 takes the message memory over, so "PRINTING" is kept
    // apart to be erased however the printout ends.
    const MessageMemoryRecord printing = MessageMemory;
    ComparisonPrintout printout(channel, plan);
    // The result is not needed, because a finished printout and a withdrawn one are closed and
    // cleaned up alike.
    printout.Run();
    channel = printout.channel();
    ClosePrinterChannel(channel, kFailureRow);
    MessageMemory = printing;
    ShowMessage(0, "");
}

}  // namespace zemro
