// What the graph screen holds while it is open, shared by its opening, key loops, menu,
// quarter view, saving and exit dialogue.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/keys.h"

namespace zemro {

enum class GraphKind {
    ExistingDatabase,  // a database file with an annual file as the current year
    BuiltOnTheSpot,    // a new database computed from ticked annual files
    SampleGraph,       // USERPREF.ZMS, whose saving sets the options of new graphs
};

struct GraphScreenRecord {
    GraphKind kind = GraphKind::ExistingDatabase;
    std::string databaseFile;  // name of the database file, without directory
    std::string databasePath;  // where it is read from and saved to
    int16_t currentYear = 0;
    int view = 0;  // kFullYear, or quarter 1..4 while the quarter view runs

    bool menuShown = true;
    bool modified = false;
    bool databaseExists = false;

    // Redraw requests, from the smallest: menu and footer; the graph from the clean
    // frame; the whole screen with frame and scales. closing ends the screen,
    // leaveView the quarter view.
    bool menuRedraw = false;
    bool graphRedraw = false;
    bool wholeRedraw = false;
    bool closing = false;
    bool leaveView = false;
    bool reapplyOverlay = false;  // the overlay was on before the graph was redrawn
    bool clearBelowMenu = false;  // the next menu drawing clears the column under it
    bool line65Requested = false;
    // Whether the caption stands in the clean frame and in the picture before the
    // overlay as they were taken (T may have changed it on the screen since).
    bool captionInCleanFrame = false;
    bool captionInOverlayPicture = false;

    // A key that first needed the menu shown; it is handled after the menu is drawn.
    bool keyPending = false;
    Key pendingKey;

    std::string title;  // the title line under the plot

    // Reported by the menu drawing: where the SAVE and EXIT items stand and which text
    // the SAVE row shows.
    int saveRow = 0;
    int exitRow = 0;
    int saveItem = 0;
};
extern GraphScreenRecord GraphScreen;

// ---- shared steps of the graph screen ----

// A letter key in capitals, 0 for anything else.
char KeyLetter(const Key& key);

// The smoothing key 1, 3, 5 or 7 of a digit or F1, F3, F5, F7; 0 for any other key.
int SmoothingKeyOf(const Key& key);

// The steps every drawing of the graph begins with (the toggles the scales allow, the
// 65-degree line requested or not, the footer cleared) and ends with after the series
// (the 65-degree line, the overlay off, a menu redraw requested).
void BeginGraphPass();
void FinishGraphPass();

// One drawing of the whole-year graph, as the screen does it for every redraw: the
// pass's beginning, the frame (left as just drawn, put back clean, or drawn anew and
// taken as the clean frame), the month axis, the historical series and its title, the
// current degree-days when not yet counted, and the pass's end. The overlay, the menu
// and the footer follow from the key loop.
enum class GraphFrame { AsDrawn, PutBack, Redrawn };
void DrawGraphPass(GraphFrame frame);

// Takes the clean frame, noting whether the caption stands in it.
void TakeFrame();

// Puts the clean frame back and brings the caption on it in line with CaptionOff.
void PutCleanFrameBack();

// Writes or erases the caption on a picture just put back, which had it or not.
void MatchCaption(bool pictureHasCaption);

// Whether the caption is to stand on the plot now.
bool CaptionShown();

// Text 0..28 of the on-graph menus (CP437), e.g. kExitMenuItem "<Esc>  EXIT".
const std::string& GraphMenuText(int index);
inline constexpr int kExitMenuItem = 28;

// The menu drawers and key handlers of the two views.
void DrawYearMenu();
void DrawQuarterMenu();
void HandleYearKey(const Key& key);
void HandleQuarterKey(const Key& key);

// Runs keys through a view's handler, drawing its menu and footer on request, until a
// redraw of the graph or the whole screen, leaving the view or closing is requested.
// enterFirst acts as if Enter were pressed before anything else.
void RunKeyLoop(bool enterFirst, void (*drawMenu)(), void (*handleKey)(const Key&));

// Keys the two views share.
void ToggleOverlay();
void ApplySmoothingKey(int key);
void ToggleBasisKey();
void ToggleDegreeDaysKey();
void ToggleHistoricalKey();
void ToggleLine65Key();
void ToggleMenuKey();
void TimeOutKey();
void OtherKey();
// With the menu hidden: shows it and keeps the key to handle once it is drawn. True
// when the key was kept.
bool ShowMenuFirst(const Key& key);

// The status line of the graph shown.
void DrawGraphStatus();

// The quarter view, from the full-year view.
void RunQuarterView();

// Saves the graph's database; true when it was written. A failure is shown on the
// status row and leaves the graph modified.
bool SaveGraph();

// The Esc question; sets closing when the screen is to close.
void ExitDialogue();

// Texts centred on the screen's status row in a colour, and their erasing.
int StatusTextX(std::string_view text);
void ShowStatusText(int colour, std::string_view text);
void EraseStatusText(std::string_view text);

// Shown on the status row while a database is built on the spot.
inline constexpr std::string_view kEscWithdrawHint = "<Esc>: WITHDRAW";

}  // namespace zemro
