// The zoomed quarter view: one quarter of the current year at four pixels per day,
// with its own month axis, menu and keys.
#include "core/settings.h"
#include "gph/colour_roles.h"
#include "gph/degree_days.h"
#include "gph/draw_footer.h"
#include "gph/draw_series.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"
#include "gph/graph_view.h"
#include "gph/quarter_table.h"
#include "gph/side_columns.h"
#include "gph/status_line.h"
#include "gph/title_texts.h"
#include "pc/machine/graphics.h"
#include "util/keys.h"

namespace zemro {

namespace {

constexpr int kSeparatorTop = 13;
constexpr int kSeparatorBottom = 267;
constexpr int kMonthRow = 271;
constexpr int kFirstMonthX = 156;

// Separators before the second and third month, and the three month names.
void DrawQuarterAxis(const QuarterRecord& quarter) {
    // Offsets count days from the quarter's start at four pixels each: in a common year's first
    // quarter, 31 and 59 give x = 283 and 395.
    const int x2 = 4 * quarter.secondMonthAt + 159;
    const int x3 = 4 * quarter.thirdMonthAt + 159;
    for (const int x : {x2, x3})
        pc::Line(x, kSeparatorTop, x, kSeparatorBottom, GridColour, QuarterSeparatorStyle);
    GraphText(kFirstMonthX, kMonthRow, LabelColour, quarter.months[0], false);
    GraphText(x2 - 2, kMonthRow, LabelColour, quarter.months[1], false);
    GraphText(x3 - 2, kMonthRow, LabelColour, quarter.months[2], false);
}

// Draws one quarter afresh. The clean frame goes back before the axis, since it wipes the previous
// quarter's separators and month names. The view must be 1 to 4 here, because kFullYear would
// index the table at -1.
void DrawQuarterPass() {
    GraphScreenRecord& g = GraphScreen;
    BeginGraphPass();
    PutCleanFrameBack();
    DrawQuarterAxis(QuarterTable[g.view - 1]);
    g.title = HistoricalTitle();
    DrawHistoricalSeries(g.view);
    FinishGraphPass();
}

// Another quarter, the overlay kept as it is.
void TurnQuarter(int step) {
    GraphScreenRecord& g = GraphScreen;
    // Adding 4 keeps the dividend from going negative, so the turn wraps both ways: back from
    // quarter 1 gives (0 - 1 + 4) % 4 + 1 = 4, and on from quarter 4 gives 1.
    g.view = (g.view - 1 + step + 4) % 4 + 1;
    // Noted now because the coming pass ends with the overlay off.
    g.reapplyOverlay = OverlayShown;
    g.graphRedraw = true;
}

}  // namespace

// Takes the first match and returns. Keys that need a new picture or an exit only set flags, which
// end RunKeyLoop and are acted on in RunQuarterView.
void HandleQuarterKey(const Key& key) {
    GraphScreenRecord& g = GraphScreen;
    if (key.IsChar(kKeyEnter)) return ToggleOverlay();
    if (const int smoothing = SmoothingKeyOf(key)) return ApplySmoothingKey(smoothing);
    if (key.IsChar(kKeyTimedOut)) return TimeOutKey();
    if (key.IsChar(kKeyTab) || key.IsExtended(kKeyRight) || KeyLetter(key) == 'Q')
        return TurnQuarter(1);
    if (key.IsExtended(kKeyShiftTab) || key.IsExtended(kKeyLeft)) return TurnQuarter(-1);
    if (key.IsChar(kKeyEsc) || key.IsChar(kKeyBackspace) || key.IsExtended(kKeyKeypad5)) {
        g.leaveView = true;
        return;
    }
    switch (KeyLetter(key)) {
        case 'B': return ToggleBasisKey();
        case 'D': return ToggleDegreeDaysKey();
        case 'H': return ToggleHistoricalKey();
        case 'L': return ToggleLine65Key();
        case 'M': return ToggleMenuKey();
        default: break;
    }
    OtherKey();
}

void RunQuarterView() {
    GraphScreenRecord& g = GraphScreen;
    // Remembered before the flag is cleared, and used twice: for the first quarter drawn and for
    // the full year afterwards. Toggling the overlay inside the quarter view therefore does not
    // change what the full year gets back.
    const bool overlayBefore = OverlayShown;
    OverlayShown = false;
    ClearFooter();
    ForgetHistoricalLine();
    // The quarter menu is shorter than the year's and has no status line.
    ClearMenuColumn();
    ClearStatusLine();

    if (GraphScales.fahrenheit) ComputeQuarterDegreeDays();
    g.view = 1;
    g.reapplyOverlay = overlayBefore;
    // Each round draws once, then handles keys until a request ends the key loop. Without a leave
    // or close request, the next round redraws with the view and options as the keys left them.
    for (;;) {
        g.graphRedraw = false;
        DrawQuarterPass();
        RunKeyLoop(false, DrawQuarterMenu, HandleQuarterKey);
        if (g.leaveView || g.closing) break;
    }
    // Cleared so that the next visit does not end after its first key loop.
    g.leaveView = false;
    g.view = kFullYear;
    OverlayShown = false;
    ClearFooter();

    g.menuShown = true;
    g.clearBelowMenu = true;
    g.reapplyOverlay = overlayBefore;
    // The full year is not drawn here; these requests leave it to the caller's next pass, with the
    // menu shown even if it was hidden in the quarter view.
    g.graphRedraw = true;
}

}  // namespace zemro
