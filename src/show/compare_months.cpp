// The monthly comparison: reading the ticked annual files, then the screen of one month
// for up to ten years at a time, scrolled by year and month.
#include "show/monthly_comparison.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/annual_file.h"
#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "elic/pickers.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"
#include "show/comparison_table.h"
#include "util/boxes.h"
#include "util/centre_text.h"
#include "util/get_key.h"
#include "util/number_format.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr int kTableLeft = 14;
constexpr int kGrey = 8;
// A complete February can still reach a cutoff of 28, so the highest setting does not shut that
// month's averages out.
constexpr int kMostCutoff = 28;
const std::string kTitle = "COMPARISON of MONTHLY TEMPERATURES OVER TIME";
// The first heading row; "DEGREE DAYS" follows it directly.
const std::string kGroupHeading = "EXTREME         AVERAGE        ";
constexpr int kGroupHeadingColumn = 24;

// Trap keys are served before RunFlag is read, so a withdrawal they cause counts in this same
// call; zero means stop. ReadComparisonFiles calls it between files and also hands it to
// TallyAnnualFile.
bool StillRunning() {
    pc::ServeTrapKeys();
    return RunFlag != 0;
}

// The stems ticked in the picker, in its order.
std::vector<std::string> TickedStems() {
    std::vector<std::string> stems;
    // The picker's names are numbered from 1, so the last index is Count() itself.
    for (int i = 1; i <= PickerList.Count(); ++i) {
        const NameEntry& entry = PickerList.names[static_cast<std::size_t>(i)];
        if (entry.chosen != 0) stems.push_back(entry.name.Trimmed());
    }
    return stems;
}

// Reads every ticked file into ComparisonTable; files of the wrong length go into
// leftOut. False when the user withdrew.
bool ReadComparisonFiles(const std::vector<std::string>& stems, std::vector<std::string>& leftOut) {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintCentred(8, "<Esc> Withdraw.");
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(5, "Reading files");
    ComparisonTable.clear();
    ComparisonTable.reserve(stems.size());
    // Esc trapping covers the loop alone. The loop is left by break, not return, so the matching
    // call after it runs on both outcomes.
    WithdrawOnEsc(true);
    bool going = true;
    std::vector<uint8_t> bytes;
    for (const std::string& stem : stems) {
        const std::string path = DataDirectory + WithAnnualExtension(stem);
        const int column = PrintCentred(6, path);
        int64_t length = 0;
        const int error = pc::ReadFileStart(path, kLeapAnnualSize, bytes, length);
        // A file that fails here is noted with its reason and passed over, and the remaining files
        // are still read.
        if (error != pc::kDosOk) {
            leftOut.push_back(WithAnnualExtension(stem) + " (" + pc::DosErrorText(error) + ")");
        } else if (!IsAnnualSize(static_cast<std::size_t>(length))) {
            leftOut.push_back(WithAnnualExtension(stem) + " (" + std::to_string(length) +
                              " bytes)");
        } else {
            ComparisonYear year;
            year.Stem = stem;
            // On false the half-tallied year is dropped, because the break skips the push_back.
            going = TallyAnnualFile(bytes, year, StillRunning);
            if (!going) break;
            ComparisonTable.push_back(std::move(year));
        }
        // Blanks the name's four year digits.
        PrintAt(6, column + static_cast<int>(path.size()) - 8, "    ");
        Pause(0.1f);
        // Checked after each file, also one that was left out and so never reached the check
        // inside TallyAnnualFile.
        if (!StillRunning()) {
            going = false;
            break;
        }
    }
    WithdrawOnEsc(false);
    // A withdrawal leaves an empty table, so a partial set of years cannot be taken for a full
    // one.
    if (!going) ComparisonTable.clear();
    return going;
}

// The files left out, each on its own row, and a key.
void ShowLeftOut(const std::vector<std::string>& leftOut) {
    ShowTitleScreen();
    PrintCentred(3, kTitle);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(5, "Left out, not annual files of 730 or 732 bytes:");
    // Rows 7 to 21; when there are more, the last row says how many more.
    constexpr std::size_t kRows = 15;
    // Fifteen names fill rows 7 to 21 exactly. With sixteen, fourteen are listed and row 21 reads
    // "... and 2 more."
    const std::size_t shown = leftOut.size() <= kRows ? leftOut.size() : kRows - 1;
    for (std::size_t i = 0; i < shown; ++i) PrintCentred(7 + static_cast<int>(i), leftOut[i]);
    if (shown < leftOut.size())
        PrintCentred(7 + static_cast<int>(shown),
                     "... and " + std::to_string(leftOut.size() - shown) + " more.");
    SoundCue(kClick);
    PrintCentred(23, "Press any key to continue. ");
    WaitForAnyKey();
}

// Both results are four characters wide for figures up to 9999, so the columns stay in line; zero
// and below become a dash.
std::string DegreeDayField(int16_t figure) {
    return figure < 1 ? std::string("   -") : FormatUsing("####", figure);
}

// The view of ComparisonTable is held in two values, month_ and first_: Act changes them, Run
// brings first_ into range and ShowMonth draws from them. The table must keep its size while the
// screen runs, because n_ and scroll_ are worked out once.
class ComparisonScreen {
public:
    // The table shows 3 to 10 rows, set around screen row 16. Ten years give rows 11 to 20; two
    // years still get three rows, 15 to 17, the last one blank. Fourteen years show ten rows and
    // leave scroll_ at 4.
    explicit ComparisonScreen(int years)
        : n_(years),
          rows_(std::clamp(years, 3, 10)),
          scroll_(years > 10 ? years - 10 : 0),
          top_(16 - rows_ / 2),
          bottom_(top_ + rows_ - 1),
          unit_(DataUnit()) {}

    // The frame is drawn once. After that an accepted key leaves the inner loop and the month is
    // drawn again, while a refused one clicks and waits for the next key with the screen
    // untouched.
    void Run() {
        DrawFrame();
        ShowUnits();
        for (;;) {
            ShowMonth();
            for (;;) {
                const Key key = GetKey();
                if (key.IsChar(kKeyEsc)) {
                    ShowMessage(0, "");
                    return;
                }
                if (Act(key)) break;
                SoundCue(kClick);
            }
            // Act moves first_ without checking limits, so this must come before the next
            // ShowMonth. With 14 years, PgDn from 0 gives 8, which is cut to 4.
            first_ = std::clamp(first_, 0, scroll_);
            ShowMessage(0, "");
        }
    }

private:
    void DrawFrame() {
        // All rows are placed relative to the table. With ten rows R is 11 and U is 20, so the
        // locality stands on row 3 and the lowest key line, U + 3, on row 23.
        const int R = top_, U = bottom_;
        pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
        pc::Cls();
        PrintCentred(1, " WEATHER HISTOGRAPH FACILITY ");
        PrintAt(25, 65, "<Esc> Withdraw.");
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        PrintCentred(R - 8, "Locality: " + Settings.Locality.Trimmed());
        PrintCentred(R - 7, kTitle);
        DrawBox(R - 6, 11, U + 1, 70, 2);
        PrintAt(R - 3, kGroupHeadingColumn, kGroupHeading);
        PrintAt(R - 2, kTableLeft, "YEAR    HIGH    LOW     HIGH    LOW    ");
        // Two end pieces and 58 dashes make 60 characters, covering columns 11 to 70 and joining
        // both sides of the box.
        const std::string rule = pc::kVerticalDoubleRightSingle +
                                 std::string(58, pc::kSingleHorizontal) +
                                 pc::kVerticalDoubleLeftSingle;
        PrintAt(R - 4, 11, rule);
        PrintAt(R - 1, 11, rule);
        // Drawn after the two rules, since the tees replace single characters of them.
        for (const int column : {19, 35, 51}) {
            PrintAt(R - 4, column, std::string(1, pc::kSingleDownHorizontal));
            PrintAt(R - 3, column, std::string(1, pc::kSingleVertical));
            PrintAt(R - 2, column, std::string(1, pc::kSingleVertical));
            PrintAt(R - 1, column, std::string(1, pc::kSingleUpHorizontal));
        }
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        PrintAt(U + 2, 13, pc::Utf8ToCp437("↓ ↑"));
        // The text printed next follows whichever arrows were placed last. When the years scroll,
        // the up and down arrows get "Scroll years." and the left and right ones "Change month.";
        // otherwise "Change month." goes to the up and down arrows, as Act treats them.
        if (scroll_ > 0) {
            pc::Print(" Scroll years.");
            PrintAt(U + 2, 53, pc::Utf8ToCp437("← →"));
        }
        pc::Print(" Change month.");
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        PrintCentred(U + 2, "<P> Printout.");
        pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
        PrintAt(25, 2, "<+><-> Change cutoff.");
    }

    // The degree-day headings (grey in degrees C) and the units key.
    void ShowUnits() {
        const int R = top_, U = bottom_;
        pc::Color(unit_ == TemperatureUnit::Celsius ? kGrey : ScreenColours.TextColour,
                  ScreenColours.BackgroundColour);
        // The group heading is 31 characters long, so this starts in column 24 + 31 = 55. It is
        // printed apart from the rest because its colour changes with the unit.
        PrintAt(R - 3, kGroupHeadingColumn + static_cast<int>(kGroupHeading.size()), "DEGREE DAYS");
        PrintAt(R - 2, kTableLeft + 39, "COOLING  HEATING");
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        // The key names the unit that pressing U would bring, not the one on screen.
        const std::string key = "<U> Units in " + UnitSign(OtherUnit(unit_)) + ".";
        // When the years scroll, the arrows for the month take the right end of row U + 2, so the
        // units key moves down a row. Each place has a fixed column, so a new key lands on the old
        // one.
        if (scroll_ > 0) {
            PrintAt(U + 3, CentreColumn(13), key);
        } else {
            PrintAt(U + 2, 54, key);
        }
    }

    void ShowMonth() {
        const int cutoff = Settings.CutoffDays;
        pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
        // Both endings are seven characters long, so the message keeps its length between 1 day
        // and 2.
        ShowMessage(25, std::string(7, ' ') + "Cutoff is set at " + std::to_string(cutoff) +
                            (cutoff >= 2 ? " days. " : " day.  "));
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        // Month names differ in length, so the old one is blanked first. The 58 spaces fill
        // columns 12 to 69 and spare the box sides.
        PrintAt(top_ - 5, 12, std::string(58, ' '));
        PrintCentred(top_ - 5, " " + MonthCapitals(month_) + " " + UnitSign(unit_));
        // Stops at the last row or the last year, whichever comes first; y counts from 1, hence
        // the y - 1 below.
        for (int r = top_, y = first_ + 1; r <= bottom_ && y <= n_; ++r, ++y) {
            PrintAt(r, kTableLeft, YearRow(ComparisonTable[static_cast<std::size_t>(y - 1)]));
        }
    }

    // Each field takes the same width filled or blank, for example 6 + 2 characters or 8 spaces
    // for the high average. ShowMonth relies on this: it writes rows over the old ones without
    // clearing them.
    std::string YearRow(const ComparisonYear& year) const {
        const ComparisonMonth& m = year.Months[month_];
        const int cutoff = Settings.CutoffDays;
        std::string row = year.YearText() + "   ";
        // The extremes do not depend on the cutoff. The limits are tested on the stored figure,
        // before it is converted to the screen's unit.
        row += m.ExtremeHigh < -98 ? "    "
                                   : FormatUsing("####", ShownTemperature(m.ExtremeHigh, unit_));
        row += "   ";
        row += m.ExtremeLow < 212 ? FormatUsing("####", ShownTemperature(m.ExtremeLow, unit_))
                                  : "    ";
        row += "    ";
        // The cutoff itself is enough: with a cutoff of 5, a count of 5 shows the average and 4
        // leaves it blank. Highs and lows are judged separately here, but the degree-days need
        // both.
        const bool highs = m.HighCount >= cutoff, lows = m.LowCount >= cutoff;
        row += highs ? FormatUsing("####.#&", ShownDegrees(m.HighAverage, unit_), "  ")
                     : std::string(8, ' ');
        row += lows ? FormatUsing("####.#&", ShownDegrees(m.LowAverage, unit_), "    ")
                    : std::string(10, ' ');
        if (highs && lows && unit_ == TemperatureUnit::Fahrenheit) {
            row += DegreeDayField(m.CoolingDegreeDays) + std::string(6, ' ') +
                   DegreeDayField(m.HeatingDegreeDays);
        } else {
            row += std::string(14, ' ');
        }
        return row;
    }

    // Acts on a key; false for a refused one.
    bool Act(const Key& key) {
        // Months run from 1 to 12 and wrap: 12 % 12 + 1 is 1.
        const auto nextMonth = [this] { month_ = month_ % 12 + 1; };
        // Adding 10 instead of subtracting 2 keeps the remainder from going negative: from month
        // 1, 11 % 12 + 1 is 12.
        const auto previousMonth = [this] { month_ = (month_ + 10) % 12 + 1; };
        // Small letters are folded to capitals. The length is tested again where letter is used,
        // so an extended key with the same code does not pass for U or P.
        const int letter =
            key.length == 1 && key.code >= 'a' && key.code <= 'z' ? key.code - 32 : key.code;
        if (key.IsExtended(kKeyRight) || key.IsChar(kKeySpace)) {
            nextMonth();
        } else if (key.IsExtended(kKeyLeft) || key.IsChar(kKeyEnter)) {
            previousMonth();
        } else if (key.IsExtended(kKeyDown)) {
            if (scroll_ > 0) ++first_;
            else nextMonth();
        } else if (key.IsExtended(kKeyUp)) {
            if (scroll_ > 0) --first_;
            else previousMonth();
        } else if (key.IsExtended(kKeyPgDn)) {
            // Two years of the old view stay in sight: with ten rows the step is 8. Run cuts any
            // overshoot.
            first_ += rows_ - 2;
        } else if (key.IsExtended(kKeyPgUp)) {
            first_ -= rows_ - 2;
        } else if (key.IsExtended(kKeyHome)) {
            // Home works in two steps: the first press goes to month 1, and a press made there
            // goes to the first year. End mirrors it with month 12 and the last years.
            if (month_ == 1) first_ = 0;
            else month_ = 1;
        } else if (key.IsExtended(kKeyEnd)) {
            if (month_ == 12) first_ = scroll_;
            else month_ = 12;
        } else if (key.IsChar('+')) {
            // At the limit the key is refused, which makes Run click. The cutoff is kept in
            // Settings, so a printout follows the change too.
            if (Settings.CutoffDays >= kMostCutoff) return false;
            ++Settings.CutoffDays;
        } else if (key.IsChar('-')) {
            if (Settings.CutoffDays <= 1) return false;
            --Settings.CutoffDays;
        } else if (key.length == 1 && letter == 'U') {
            // This changes the screen's unit alone; the printout takes its own from DataUnit().
            unit_ = OtherUnit(unit_);
            ShowUnits();
        } else if (key.length == 1 && letter == 'P') {
            PrintComparison();
            // The printout's notice uses row 23, where the units key stands when the years scroll,
            // so the key is drawn again.
            ShowUnits();
        } else {
            return false;
        }
        return true;
    }

    // Members are initialised in the order declared here: top_ is computed from rows_, and bottom_
    // from both, so these must keep their order.
    int n_;                 // years in the table
    int rows_;              // O: table rows shown
    int scroll_;            // S: how far the years scroll
    int top_;               // R: the first table row
    int bottom_;            // U: the last table row
    TemperatureUnit unit_;  // the screen's units
    // Index from 0 of the first year shown; it lies between 0 and scroll_ whenever ShowMonth runs.
    int first_ = 0;
    // From 1 to 12, and used unshifted as the index into Months.
    int month_ = 1;
};

}  // namespace

// The ticked files are read into ComparisonTable, any left out are listed, and the screen then
// works from that table. It is emptied only after the screen closes, because PrintComparison,
// called from there, reads it too.
void CompareMonths() {
    ShowTitleScreen();
    PrintCentred(3, kTitle);
    const std::vector<std::string> stems = TickedStems();
    if (stems.empty()) return;
    // A single year is only remarked upon; after the key press it is read and shown like any other
    // number.
    if (stems.size() == 1) {
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        ShowMessage(5, "Expected to process more than one year. Press any key to continue.");
        SoundCue(kClick);
        WaitForAnyKey();
        ShowMessage(0, "");
    }
    std::vector<std::string> leftOut;
    if (!ReadComparisonFiles(stems, leftOut)) {
        // A withdrawal is seen as RunFlag at 0; setting it nonzero lets StillRunning answer true
        // again.
        RunFlag = -1;
        return;
    }
    if (!leftOut.empty()) ShowLeftOut(leftOut);
    // Every file may have been left out, and then there is nothing to show.
    if (!ComparisonTable.empty()) ComparisonScreen(static_cast<int>(ComparisonTable.size())).Run();
    ComparisonTable.clear();
}

}  // namespace zemro
