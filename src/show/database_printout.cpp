// A built-up database on seventeen printed pages: the years and a note on page 1, then
// four pages of each section, 50 lines of two columns of days a page.
#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "elic/pickers.h"
#include "lpt/page_conventions.h"
#include "lpt/printer_channel.h"
#include "lpt/program_notice.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "show/database_text.h"
#include "show/day_table.h"
#include "util/centre_text.h"
#include "util/number_format.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr int kPages = 17;
constexpr int kPageDepth = 60;
constexpr int kLinesPerPage = 50;
// Twelve years of four digits with their separators and the indent take 4 + 48 + 22 = 74
// characters.
constexpr int kYearsPerLine = 12;
constexpr int kPromptRow = 8;
constexpr int kPagesRow = 9;
constexpr int kLinesRow = 11;
constexpr int kFailureRow = 18;
constexpr char kToSend = pc::kWhiteSmilingFace;
constexpr char kSent = pc::kBlackSmilingFace;
const std::string kLineEnd = "\r\n";

// The day number is used unshifted as the index, so d counts from 1; s counts the sections from 0.
// The result is 28 characters wide while the figures fit, which keeps the right-hand column in
// line.
std::string DayColumn(int s, int d) {
    const DayValues& day = DayTable[s][d];
    return FormatUsing("###  ###.#   ####.#   ####.#", d, day.Low, day.High, day.Median);
}

// Run sends page 1 and then the sections in order, and EndPage closes each page and marks it on
// the screen. A false from any send passes straight up to Run, so a page cut short is not marked
// as sent.
class DatabasePrintout {
public:
    DatabasePrintout(std::string name, int16_t channel)
        : name_(std::move(name)), channel_(channel) {}

    // Sends the seventeen pages; false when the user withdrew after a fault.
    bool Run() {
        if (!SendFirstPage()) return false;
        int page = 2;
        for (int s = 0; s < 4; ++s) {
            // The page number runs on across the sections, since it is raised here and not reset:
            // section 0 takes pages 2 to 5 and section 3 pages 14 to 17. The pages of a section
            // start at days 1, 101, 201 and 301.
            for (int first = 1; first <= 301; first += 100, ++page) {
                if (!SendSectionPage(s, first, page)) return false;
            }
        }
        return true;
    }

    // PrintDatabase takes the channel back from here, as SendOrWithdraw works on channel_ itself.
    int16_t& channel() { return channel_; }

private:
    bool Send(const std::string& bytes) { return SendOrWithdraw(bytes, channel_, kFailureRow); }
    bool SendLine(const std::string& line) { return Send(line + kLineEnd); }

    // Shared by page 1 and the section pages, so every page names the database.
    std::string Contents() const {
        return CentrePrintedText("Contents of database file " + name_ + " follows.");
    }

    bool SendFirstPage() {
        const std::string header[] = {"\n\n\n",
                                      CentrePrintedText(" WEATHER HISTOGRAPH FACILITY "),
                                      CentrePrintedText(ProgramNoticeLine),
                                      "",
                                      Contents(),
                                      "",
                                      "Years represented in this database:"};
        for (const std::string& line : header) {
            if (!SendLine(line)) return false;
        }
        int yearLines = 0;
        const std::size_t count = DayTableYears.size();
        // Thirty years make lines of 12, 12 and 6. The lines are counted because they are the one
        // part of this page whose length varies.
        for (std::size_t i = 0; i < count; i += kYearsPerLine, ++yearLines) {
            std::string line = "    ";
            for (std::size_t j = i; j < count && j < i + kYearsPerLine; ++j) {
                if (j > i) line += ", ";
                line += std::to_string(DayTableYears[j]);
            }
            if (!SendLine(line)) return false;
        }
        if (!Send(std::string(10, ' ') + "\n\n" + kLineEnd)) return false;
        const char* const note[] = {"In the tables that follow, Day 366 values are to be plugged",
                                    "in as February 29th (Day 60) on leap years only.  And then",
                                    "Days 60 through 365 become Days 61 through 366.  Day 366 is",
                                    "to be ignored on non-leap years."};
        for (const char* line : note) {
            if (!SendLine(std::string(10, ' ') + line)) return false;
        }
        // With three lines of years the count passed on is 9 + 3 + 2 + 5 = 19.
        return EndPage(1, 9 + yearLines + 2 + 5);
    }

    bool SendSectionPage(int s, int first, int page) {
        const std::string columns = "DAY    LOW     HIGH   MEDIAN";
        const std::string header[] = {
            "\n\n\n",
            CentrePrintedText(" WEATHER HISTOGRAPH FACILITY "),
            Contents(),
            "",
            CentrePrintedText(SectionLabel(s) + " AVERAGES in DEGREES " +
                              (DataUnit() == TemperatureUnit::Celsius ? "CELSIUS" : "FAHRENHEIT") +
                              "."),
            std::string(6, ' ') + columns + std::string(12, ' ') + columns};
        for (const std::string& line : header) {
            if (!SendLine(line)) return false;
        }
        // The caption belongs to the row of line marks, so it is put up with the first page that
        // has data lines and stays for the others.
        if (page == 2) {
            pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
            PrintCentred(10, "DATA LINES SENT");
        }
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        // PrintCentred returns the column of the first mark, so the mark for line k is at that
        // column plus k - 1.
        const int lineMarksColumn = PrintCentred(kLinesRow, std::string(kLinesPerPage, kToSend));
        for (int k = 1; k <= kLinesPerPage; ++k) {
            const int d = first + k - 1;
            std::string line = std::string(6, ' ') + DayColumn(s, d);
            // The right column runs 50 days ahead of the left. On a section's last page the left
            // holds days 301 to 350, and the right stops after 16 lines, at day 366; without the
            // test it would ask for days up to 400.
            if (d + 50 <= 366) line += std::string(12, ' ') + DayColumn(s, d + 50);
            // The mark is set only after the line has gone out.
            if (!SendLine(line)) return false;
            pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
            PrintAt(kLinesRow, lineMarksColumn + k - 1,
                    std::string(1, page % 2 == 0 ? kSent : kToSend));
        }
        return EndPage(page, 59);
    }

    bool EndPage(int page, int pageLineCount) {
        // The indent shrinks as the number grows, so its last digit stays in the same column: 37
        // for page 9, 36 for page 10.
        const int digits = static_cast<int>(std::to_string(page).size());
        // Fill is asked for up to a count of 60. A first page with very many years can go beyond
        // that, and then the number follows at once.
        const std::string fill = pageLineCount < 61 ? PageFill(kPageDepth, pageLineCount) : "";
        if (!Send(fill + PageNumberLine(page, 38 - digits) + "\f")) return false;
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        // Reached only when the page end was sent, so the row of page marks never runs ahead of
        // the printer.
        MarkPageSent(kPagesRow, kPages, page);
        return true;
    }

    std::string name_;
    int16_t channel_;
};

// The question before printing; true when the user goes on.
bool ConfirmPrinting() {
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    PrintAt(25, 2, "<Esc>:Withdraw");
    // The cursor is shown for the length of the question and hidden again whatever the answer.
    pc::ShowCursor(true);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(6, "The printout will reflect " + UnitWord() + " values.");
    int column = 0;
    ShowMessage(kPromptRow, "Continue? [Y/N]: ", column);
    pc::Locate(kPromptRow, column);
    int16_t escAllowed = -1;
    const bool yes = AskYesNo(escAllowed) != 0;
    pc::ShowCursor(false);
    return yes;
}

}  // namespace

// The table is loaded first, then the user is asked, and only then is the printer opened, so a
// failed load or a "no" leaves the printer alone. RunFlag becomes -1 when loading is withdrawn and
// 0 when no channel opens or printing is withdrawn; this function does not set it otherwise.
void PrintDatabase() {
    const std::string name = FileNameText;
    ShowTitleScreen();
    PrintCentred(4, "(NOTICE:- The printout will be seventeen pages long.)");
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(2, "Print database " + name + " in ASCII values.");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Locate(6, 24);
    const DayTableLoad load = LoadDayTable();
    if (load == DayTableLoad::Withdrawn) RunFlag = -1;
    // Any result but Loaded ends here, before DayTable is used; only a withdrawal also sets
    // RunFlag.
    if (load != DayTableLoad::Loaded) return;
    // Rows 6 and 7 are cleared after loading because ConfirmPrinting writes its unit notice on row
    // 6.
    PrintAt(6, 1, std::string(80, ' '));
    PrintAt(7, 1, std::string(80, ' '));
    if (!ConfirmPrinting()) return;

    ShowMessage(0, "");
    pc::Locate(kPromptRow, 1);
    int16_t channel = OpenPrinterChannel();
    if (channel == 0) {
        RunFlag = 0;
        return;
    }
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintCentred(kPromptRow, "PAGES SENT ");
    // The marks for all seventeen pages must stand before Run starts, since EndPage updates them
    // one by one on the same row.
    ShowPagesToSend(kPagesRow, kPages);

    DatabasePrintout printout(name, channel);
    const bool sent = printout.Run();
    // The channel is read back before the reset and the close, so both act on the one the printout
    // ended with.
    channel = printout.channel();
    if (sent) {
        // The printer is reset only after a complete printout, and not when the settings name
        // another kind of printer.
        if (!Settings.PrinterOther) ResetPrinter(channel);
        Pause(0.25f);
    } else {
        RunFlag = 0;
    }
    // Runs after success and withdrawal alike, so an opened channel is closed on both paths.
    ClosePrinterChannel(channel, kFailureRow);
    SoundCue(kClick);
}

}  // namespace zemro
