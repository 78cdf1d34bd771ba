// The graph screen from its opening to its closing: the kind of graph, the data loaded
// or built, the frame, and the main loop of graph passes with their key loops.
#include "gph/graph_screen.h"

#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/database_tables.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "gph/colour_roles.h"
#include "gph/degree_days.h"
#include "gph/display_mode.h"
#include "gph/draw_footer.h"
#include "gph/draw_frame.h"
#include "gph/draw_series.h"
#include "gph/glyph_table.h"
#include "gph/glyph_writer.h"
#include "gph/graph_model.h"
#include "gph/graph_open.h"
#include "gph/graph_pictures.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"
#include "gph/graph_view.h"
#include "gph/quarter_table.h"
#include "gph/side_columns.h"
#include "gph/title_texts.h"
#include "pc/dos/dos.h"
#include "pc/machine/clock.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"
#include "util/check_drive.h"
#include "util/deadline.h"
#include "util/display_modes.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"

namespace zemro {

// Shared with the opening and saving code, and reset at the start of each OpenGraphScreen.
GraphScreenRecord GraphScreen;

namespace {

constexpr int kCaptionRow = 5;
constexpr int kStatusCentre = 320;
constexpr float kBuildDeadline = 10;
constexpr float kLoadingDeadline = 1;  // the least time the loading messages stay
constexpr double kDeadlineCheck = 0.1;

// Letter case and trailing blanks do not count, and an argument of blanks alone is the same as
// none. ReservedLocality is compared with upper-case text, so it has to be upper case itself.
GraphKind KindOf(std::string_view argument) {
    std::string upper(argument);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    while (!upper.empty() && upper.back() == ' ') upper.pop_back();
    if (upper.empty()) return GraphKind::BuiltOnTheSpot;
    if (upper == ReservedLocality) return GraphKind::SampleGraph;
    return GraphKind::ExistingDatabase;
}

// Where the database comes from and is saved to.
void NameTheDatabase() {
    GraphScreenRecord& g = GraphScreen;
    // Only the sample gets its year here; LoadGraphFiles or ChooseCurrentYear sets it for the
    // other kinds.
    switch (g.kind) {
        case GraphKind::SampleGraph:
            g.databaseFile = PreferencesFile;
            g.databasePath = ProgramDirectory + g.databaseFile;
            g.currentYear = 1992;
            break;
        case GraphKind::ExistingDatabase:
            g.databaseFile = FileNameText;
            g.databasePath = DataDirectory + g.databaseFile;
            break;
        case GraphKind::BuiltOnTheSpot:
            g.databaseFile = Settings.NewDatabaseFile.Trimmed();
            g.databasePath = DataDirectory + g.databaseFile;
            break;
    }
}

// The glyph file is made when missing or damaged; the graph cannot be written without it.
bool PrepareGlyphs() {
    const std::string path = ProgramDirectory + std::string(GlyphFile);
    const int error = PrepareGlyphTable(path);
    // A table left empty counts as a failure even when no error was returned.
    if (error == pc::kDosOk && !GlyphTable.empty()) return true;
    // DrawFirstFrame has already switched to graphics, so the text screen has to come back before
    // the message is printed.
    TrySetScreenMode(0);
    pc::SetTextRows(25);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    pc::Cls();
    PrintCentred(12, "Unable to prepare " + path + ": " + pc::DosErrorText(error) + ".");
    PrintCentred(14, "Press any key to withdraw. ");
    WaitForAnyKey();
    RunFlag = 0;
    return false;
}

// Waits out the loading deadline; Esc withdraws meanwhile.
void WaitForDeadline() {
    // Polls the deadline started earlier, by OpenGraphScreen for loaded files or by DrawFirstFrame
    // for a build. Serving the keys on each turn is what lets Esc clear RunFlag, and the second
    // test then skips the last delay.
    WithdrawOnEsc(true);
    while (RunFlag != 0 && Deadline(0) == 0) {
        pc::ServeTrapKeys();
        if (RunFlag != 0) pc::Delay(kDeadlineCheck);
    }
    WithdrawOnEsc(false);
}

// Graphics, glyphs, the frame and, for a database built on the spot, its tables.
bool DrawFirstFrame(const std::vector<int16_t>& years) {
    GraphScreenRecord& g = GraphScreen;
    WorkingYear = g.currentYear;
    SetYearCalendar();
    CheckDrive(0);
    if (RunFlag == 0) return false;
    if (TrySetScreenMode(9) == 0) {
        RunFlag = 0;
        return false;
    }
    // The order matters: the glyphs must be ready before their writer is plugged in, and the
    // writer before DrawFrame puts text on the screen.
    if (!PrepareGlyphs()) return false;
    UseGlyphWriter();
    DrawFrame();
    if (g.kind == GraphKind::BuiltOnTheSpot) {
        // Started before the tables are built, so the building time counts towards the ten seconds
        // and WaitForDeadline waits only for what is left.
        Deadline(kBuildDeadline);
        ShowStatusText(DegreeDayColour, kEscWithdrawHint);
    }
    if (g.kind == GraphKind::ExistingDatabase) {
        Settings.LastDatabaseFile = g.databaseFile;
        Settings.LastDatabaseYear = g.currentYear;
    }
    LoadQuarterTable();
    if (g.kind == GraphKind::BuiltOnTheSpot) {
        WithdrawOnEsc(true);
        Pause(0.3f);
        WithdrawOnEsc(false);
        if (RunFlag == 0 || !BuildGraphTables(years)) return false;
    }
    WaitForDeadline();
    return RunFlag != 0;
}

// Each turn draws the graph once and then stays in the key loop until a key asks for another pass
// or for closing.
void MainLoop() {
    GraphScreenRecord& g = GraphScreen;
    bool firstPass = true;
    while (!g.closing) {
        // The first pass uses the frame DrawFirstFrame left on the screen, and later ones put the
        // saved frame back. A whole redraw overrides both, as the saved frame no longer fits.
        DrawGraphPass(g.wholeRedraw ? GraphFrame::Redrawn
                      : firstPass   ? GraphFrame::AsDrawn
                                    : GraphFrame::PutBack);

        const bool enterFirst = firstPass || g.wholeRedraw;
        // The basis is wanted when BasisOff is 0. It is marked off first so that ToggleBasis
        // starts from the off state, which matches a screen where it has not been drawn yet.
        if (firstPass && Settings.BasisOff == 0) {
            Settings.BasisOff = -1;
            ToggleBasis();
        }
        if (enterFirst) g.clearBelowMenu = true;
        firstPass = false;
        // Cleared before the key loop, so that a redraw requested by a key is still set when the
        // next pass begins. enterFirst has kept the old value for the call below.
        g.wholeRedraw = false;
        g.graphRedraw = false;
        RunKeyLoop(enterFirst, DrawYearMenu, HandleYearKey);
    }
}

// Also runs after an opening that failed or was withdrawn, so it must cope with tables and
// pictures that were never filled.
void CloseGraphScreen() {
    WithdrawOnEsc(false);
    SetKeyTimeout(0);
    // Only the caption and credit line go back to their state at opening; other settings changed
    // meanwhile stay changed.
    Settings.Caption = SettingsBackup.Caption;
    Settings.CreditLine = SettingsBackup.CreditLine;
    ReleaseGraphTables();
    ReleaseGraphPictures();
    ReleaseGlyphTable();
    UseStandInWriter();
    ResetGraphState();
    Footer = FooterState{};
    GraphScreen.view = kFullYear;
    TrySetScreenMode(0);
    pc::SetTextRows(25);
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
}

}  // namespace

bool CaptionShown() { return Settings.CaptionOff == 0 && !ShownLine(Settings.Caption).empty(); }

// Draws or erases only when the picture and the setting disagree. A caption in the picture that is
// now switched off is erased, since true is passed on as exclusiveOr; one that is missing but
// wanted is written.
void MatchCaption(bool pictureHasCaption) {
    const std::string caption = ShownLine(Settings.Caption);
    if (caption.empty() || pictureHasCaption == CaptionShown()) return;
    GraphText(CentredOnPlot(caption), kCaptionRow, CaptionColour, caption, pictureHasCaption);
}

void PutCleanFrameBack() {
    PutCleanFrame();
    MatchCaption(GraphScreen.captionInCleanFrame);
}

void TakeFrame() {
    TakeCleanFrame();
    // Kept with the picture because the caption may be switched on or off later; PutCleanFrameBack
    // compares the two.
    GraphScreen.captionInCleanFrame = CaptionShown();
}

// For AsDrawn the frame is neither drawn nor put back, so the caller must have a clean one on the
// screen. The footer options are settled first, in BeginGraphPass.
void DrawGraphPass(GraphFrame frame) {
    GraphScreenRecord& g = GraphScreen;
    BeginGraphPass();
    if (frame == GraphFrame::Redrawn) {
        ClearMonthStrip();
        DrawFrame();
        TakeFrame();
    } else if (frame == GraphFrame::PutBack) {
        PutCleanFrameBack();
    }
    DrawMonthAxis();
    g.title = HistoricalTitle();
    DrawHistoricalSeries(kFullYear);
    // Two zero sums are taken to mean not computed yet, so the totals are kept from one pass to
    // the next.
    if (GraphScales.fahrenheit && DegreeDaySums.currentHeating == 0 &&
        DegreeDaySums.currentCooling == 0) {
        ComputeCurrentDegreeDays();
    }
    FinishGraphPass();
}

void BeginGraphPass() {
    // Without the Fahrenheit scale these three options are switched off in Settings itself. This
    // has to precede the lines below, which copy the settings into this pass's requests.
    if (!GraphScales.fahrenheit) {
        Settings.Line65Off = -1;
        Settings.DegreeDaysOff = -1;
        Settings.HistoricalOff = -1;
    }
    GraphScreen.line65Requested = Settings.Line65Off == 0;
    Footer.showCurrentDegreeDays = Settings.DegreeDaysOff == 0;
    Footer.showHistoricalDegreeDays = Settings.HistoricalOff == 0;
    SetFooterRow();
    ClearFooter();
}

void FinishGraphPass() {
    if (GraphScreen.line65Requested) Draw65Line();
    // The redraw has wiped the overlay, so the flag and the picture under it are out of date.
    OverlayShown = false;
    ForgetPictureBeforeOverlay();
    GraphScreen.menuRedraw = true;
}

// Half of 8 pixels per character: a text of 10 starts at 280 and ends at 360.
int StatusTextX(std::string_view text) { return kStatusCentre - 4 * static_cast<int>(text.size()); }

void ShowStatusText(int colour, std::string_view text) {
    GraphText(StatusTextX(text), StatusRow, colour, text, false);
}

// The position depends on the length alone, so blanks cover the old text exactly if the same text,
// or one as long, is passed.
void EraseStatusText(std::string_view text) {
    ShowStatusText(LabelColour, std::string(text.size(), ' '));
}

void OpenGraphScreen(std::string_view argument) {
    GraphScreen = GraphScreenRecord{};
    GraphScreenRecord& g = GraphScreen;
    g.kind = KindOf(argument);
    ShowTitleScreen();
    ForgetHistoricalLine();
    // Copied before loading or the user can change the caption; CloseGraphScreen reads it back.
    SettingsBackup = Settings;
    ReleaseGraphTables();
    ReleaseGraphPictures();
    ResetGraphState();
    NameTheDatabase();

    std::vector<int16_t> years;
    bool ready = false;
    if (g.kind == GraphKind::BuiltOnTheSpot) {
        ready = ChooseCurrentYear(years);
    } else {
        Deadline(kLoadingDeadline);
        ready = LoadGraphFiles();
    }
    if (ready && RunFlag != 0 && DrawFirstFrame(years)) {
        TakeFrame();
        // Clears the footer and the status text from row 298 down. The framed area just saved ends
        // at row 290, so the picture is not affected.
        pc::FillBox(0, FooterRow, 639, 349, ClearColour);
        SetDisplayMode(kInitialDisplayMode);
        SetKeyTimeout(0);
        g.menuShown = true;
        g.modified = false;
        // A database built on the spot has no file of its own until SaveGraph succeeds.
        g.databaseExists = g.kind != GraphKind::BuiltOnTheSpot;
        MainLoop();
    }
    // Reached whether or not the graph was shown, so the text mode and the empty tables are
    // restored in either case.
    CloseGraphScreen();
}

}  // namespace zemro
