// The key loop of the graph screen and the keys of the full-year view.
#include <string>

#include "core/database_tables.h"
#include "core/settings.h"
#include "edit/compose_line.h"
#include "gph/colour_roles.h"
#include "gph/colours_menu.h"
#include "gph/display_mode.h"
#include "gph/draw_footer.h"
#include "gph/draw_overlay.h"
#include "gph/graph_model.h"
#include "gph/graph_pictures.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"
#include "gph/side_columns.h"
#include "gph/status_line.h"
#include "gph/title_texts.h"
#include "pc/machine/graphics.h"
#include "pc/machine/text_screen.h"
#include "util/display_modes.h"
#include "util/get_key.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// Set again on each redraw of a visible menu, except for the sample graph, whose menu does not
// time out.
constexpr float kMenuTimeOut = 15;
constexpr int kBlockRows = 19;  // the two rows of degree-day texts under the plot
constexpr int kCaptionRow = 5;

bool Sample() { return GraphScreen.kind == GraphKind::SampleGraph; }

// U: both scales, then Celsius alone, then Fahrenheit alone, then both again.
void CycleUnitsKey() {
    GraphScreenRecord& g = GraphScreen;
    if (GraphScales.fahrenheit && GraphScales.celsius) {
        // The 65-degree line and the degree-day texts exist only with the Fahrenheit scale, so
        // they are switched off along with it.
        GraphScales.fahrenheit = false;
        g.line65Requested = false;
        Footer.showCurrentDegreeDays = false;
        Footer.showHistoricalDegreeDays = false;
    } else if (GraphScales.fahrenheit) {
        GraphScales.celsius = true;
    } else {
        GraphScales = {true, false};
        // Fahrenheit's return from Celsius alone also switches the line and both degree-day texts
        // back on, whatever was set before.
        Settings.Line65Off = 0;
        Settings.DegreeDaysOff = 0;
        Settings.HistoricalOff = 0;
    }
    pc::FillBox(FrameLeft + 1, 11, FrameRight - 1, 268, ClearColour);
    // The scales are options of the graph: a change to them is a change to save.
    g.modified = true;
    g.wholeRedraw = true;
}

// E: the caption and then the credit line on the text screen of the line editor.
void EditLinesKey() {
    GraphScreenRecord& g = GraphScreen;
    if (Sample()) {
        SoundCue(kClick);
        return;
    }
    // The menu's timeout must not run while the line editor waits for keys.
    SetKeyTimeout(0);
    TrySetScreenMode(0);
    pc::SetTextRows(25);
    // Two separate calls rather than one expression joined by ||, which would skip the credit line
    // whenever the caption had changed.
    const bool captionChanged = ComposeLine(0) != 0;
    const bool creditChanged = ComposeLine(1) != 0;
    TrySetScreenMode(9);
    if (captionChanged || creditChanged) g.modified = true;
    g.menuShown = true;
    g.wholeRedraw = true;
    // The mode switch wiped the screen: the BASIS list is written anew with the frame.
    if (Settings.BasisOff == 0) {
        // Marked hidden first, so that the toggle takes the writing branch and ends with the list
        // shown.
        Settings.BasisOff = -1;
        ToggleBasis();
    }
}

void ToggleFootnoteKey() {
    GraphScreenRecord& g = GraphScreen;
    // With no credit text there is nothing to show or hide, so the setting stays as it is.
    if (ShownLine(Settings.CreditLine).empty()) {
        SoundCue(kClick);
        return;
    }
    Settings.FootnoteOff = Settings.FootnoteOff != 0 ? 0 : -1;
    // The credit line stands on FooterRow, above degree-day texts moved down for it:
    // the whole footer goes, and the menu redraw writes it as it now stands.
    Footer.row = FooterRow;
    ClearFooter();
    g.modified = true;
    g.menuRedraw = true;
}

void ToggleCaptionKey() {
    GraphScreenRecord& g = GraphScreen;
    const std::string caption = ShownLine(Settings.Caption);
    if (caption.empty()) {
        SoundCue(kClick);
        return;
    }
    // Written while hidden, erased (exclusive-or) while shown.
    GraphText(CentredOnPlot(caption), kCaptionRow, CaptionColour, caption,
              Settings.CaptionOff == 0);
    Settings.CaptionOff = Settings.CaptionOff != 0 ? 0 : -1;
    g.modified = true;
    g.menuRedraw = true;
}

void SaveKey(const Key& key) {
    GraphScreenRecord& g = GraphScreen;
    // The save row is highlighted below, so the menu has to be on screen and g.saveRow current;
    // otherwise the key is kept and replayed after the menu is drawn.
    if (ShowMenuFirst(key)) return;
    // Nothing to do when the graph is unchanged and its database already exists; a database not
    // yet saved passes even without changes.
    if (!g.modified && g.databaseExists) {
        SoundCue(kClick);
        return;
    }
    SetKeyTimeout(0);
    ClearStatusLine();
    GraphText(MenuColumn, g.saveRow, HighlightColour, GraphMenuText(g.saveItem), false);
    SaveGraph();
    g.menuRedraw = true;
}

// C opens the colours menu once the on-graph menu is shown.
void ColoursKey(const Key& key) {
    if (ShowMenuFirst(key)) return;
    SetKeyTimeout(0);
    ClearStatusLine();
    if (RunColoursMenu()) GraphScreen.modified = true;
    GraphScreen.menuRedraw = true;
}

}  // namespace

// Extended keys have another length and give 0, so their codes cannot be mistaken for letters.
char KeyLetter(const Key& key) {
    if (key.length != 1) return 0;
    if (key.code >= 'a' && key.code <= 'z') return static_cast<char>(key.code - 'a' + 'A');
    if (key.code >= 'A' && key.code <= 'Z') return static_cast<char>(key.code);
    return 0;
}

// The digit and the function key of the same number are equal: 3 and F3 (kKeyF1 + 2) both give 3.
int SmoothingKeyOf(const Key& key) {
    for (const int s : {1, 3, 5, 7}) {
        if (key.IsChar('0' + s) || key.IsExtended(kKeyF1 + s - 1)) return s;
    }
    return 0;
}

// Takes the next key from the first source that applies: the opening Enter, an overlay to put
// back, a key held over by a menu redraw, or the keyboard. It returns as soon as a handler asks
// for a redraw, leaving the view or closing, and leaves those flags set for the caller to act on.
void RunKeyLoop(bool enterFirst, void (*drawMenu)(), void (*handleKey)(const Key&)) {
    GraphScreenRecord& g = GraphScreen;
    for (;;) {
        Key key;
        if (enterFirst) {
            // Cleared at once, so the made-up Enter is handled only in the first round.
            enterFirst = false;
            key = {1, kKeyEnter};
        } else if (g.reapplyOverlay) {
            // An Enter is fed in so that the overlay is drawn by the ordinary handler. It precedes
            // the menu redraw, which then shows the overlay's title and menu texts.
            g.reapplyOverlay = false;
            key = {1, kKeyEnter};
        } else if (g.menuRedraw) {
            g.menuRedraw = false;
            // The footer's row is settled before the menu and the footer are drawn.
            SetFooterRow();
            if (g.menuShown) {
                drawMenu();
                if (!Sample()) SetKeyTimeout(kMenuTimeOut);
            }
            DrawFooter(g.title, g.view);
            // The held key is handled only now, with the menu drawn and its rows recorded.
            if (g.keyPending) {
                g.keyPending = false;
                key = g.pendingKey;
            } else {
                key = GetKey();
            }
        } else {
            key = GetKey();
        }
        handleKey(key);
        if (g.wholeRedraw || g.graphRedraw || g.leaveView || g.closing) return;
    }
}

// Switches between the plain historical graph and the graph with the current year. Removal puts
// the earlier picture back instead of erasing bars, so anything changed since that picture was
// taken has to be matched again.
void ToggleOverlay() {
    GraphScreenRecord& g = GraphScreen;
    if (!OverlayShown) {
        // The caption's state is noted only when a new picture is about to be taken; a picture
        // kept from before still has the caption it was taken with.
        if (!GraphPictures.beforeOverlayTaken) g.captionInOverlayPicture = CaptionShown();
        TakePictureBeforeOverlay();
        g.title = OverlayTitle(BasisYears.texts.empty() ? std::string() : BasisYears.texts[0]);
        // The flags first: the quarter view's mean ticks depend on them.
        if (GraphScales.fahrenheit) {
            Footer.currentDegreeDaysValid = true;
            Footer.showCurrentDegreeDays = Settings.DegreeDaysOff == 0;
            Footer.showHistoricalDegreeDays = Settings.HistoricalOff == 0;
        }
        DrawOverlay(g.view);
        OverlayShown = true;
    } else {
        g.title = HistoricalTitle();
        RemoveOverlay();
        // The restored picture may show the caption differently from the present setting, so it is
        // brought into line.
        MatchCaption(g.captionInOverlayPicture);
        OverlayShown = false;
        ClearFooter(kBlockRows);
        Footer.currentDegreeDaysValid = false;
        Footer.showCurrentDegreeDays = false;
        Footer.showHistoricalDegreeDays = false;
    }
    g.menuRedraw = true;
}

void ApplySmoothingKey(int key) {
    GraphScreenRecord& g = GraphScreen;
    SetDisplayMode(key);
    // The graph redraw wipes the overlay. RunKeyLoop sends an Enter to put it back, so
    // OverlayShown must be read here while it still tells the old state.
    g.reapplyOverlay = OverlayShown;
    g.graphRedraw = true;
}

void ToggleBasisKey() {
    ToggleBasis();
    GraphScreen.modified = true;
    GraphScreen.menuRedraw = true;
}

// The degree-day switch governs both texts: hiding it also hides the historical one but leaves
// HistoricalOff alone, so that text returns with the next press.
void ToggleDegreeDaysKey() {
    GraphScreenRecord& g = GraphScreen;
    if (!GraphScales.fahrenheit) {
        SoundCue(kClick);
        return;
    }
    if (Settings.DegreeDaysOff == 0) {
        ClearFooter(kBlockRows);
        Footer.showHistoricalDegreeDays = false;
    } else {
        Footer.showHistoricalDegreeDays = Settings.HistoricalOff == 0;
    }
    Settings.DegreeDaysOff = Settings.DegreeDaysOff != 0 ? 0 : -1;
    // Read after the flip above, so the flag follows the new setting.
    Footer.showCurrentDegreeDays = Settings.DegreeDaysOff == 0;
    g.modified = true;
    g.menuRedraw = true;
}

// Flips the historical text alone; it appears only if the degree-day texts as a whole are on.
void ToggleHistoricalKey() {
    GraphScreenRecord& g = GraphScreen;
    if (!GraphScales.fahrenheit) {
        SoundCue(kClick);
        return;
    }
    if (Settings.HistoricalOff == 0) {
        // The clearing covers the whole two-row block, and the menu redraw requested below runs
        // DrawFooter again.
        ClearFooter(kBlockRows);
        Footer.showHistoricalDegreeDays = false;
    } else {
        Footer.showHistoricalDegreeDays = Settings.DegreeDaysOff == 0;
    }
    Settings.HistoricalOff = Settings.HistoricalOff != 0 ? 0 : -1;
    g.modified = true;
    g.menuRedraw = true;
}

void ToggleLine65Key() {
    GraphScreenRecord& g = GraphScreen;
    if (!GraphScales.fahrenheit) {
        SoundCue(kClick);
        return;
    }
    Settings.Line65Off = Settings.Line65Off != 0 ? 0 : -1;
    g.modified = true;
    // The line is part of the graph itself, so the graph is redrawn, and a shown overlay is put
    // back afterwards.
    g.reapplyOverlay = OverlayShown;
    g.graphRedraw = true;
}

void ToggleMenuKey() {
    GraphScreenRecord& g = GraphScreen;
    if (Sample()) {
        SoundCue(kClick);
        return;
    }
    if (g.menuShown) {
        // A hidden menu needs no timeout; the redraw starts a new one when the menu returns.
        SetKeyTimeout(0);
        ClearMenuColumn();
        ClearStatusLine();
    }
    g.menuShown = !g.menuShown;
    g.menuRedraw = true;
}

// The timeout is switched off first, then the menu is toggled just as by M.
void TimeOutKey() {
    SetKeyTimeout(0);
    ToggleMenuKey();
}

// An unassigned key brings back a hidden menu. With the menu shown it clicks, except on the sample
// graph, where it is ignored.
void OtherKey() {
    GraphScreenRecord& g = GraphScreen;
    if (!g.menuShown) {
        g.menuShown = true;
        g.menuRedraw = true;
    } else if (!Sample()) {
        SoundCue(kClick);
    }
}

// Returns true when the key was put off, and the caller must then return without acting.
// RunKeyLoop draws the menu and handles the same key again, and this time the result is false.
bool ShowMenuFirst(const Key& key) {
    GraphScreenRecord& g = GraphScreen;
    if (g.menuShown) return false;
    g.menuShown = true;
    g.menuRedraw = true;
    g.keyPending = true;
    g.pendingKey = key;
    return true;
}

// Codes with a meaning of their own are tested before the letters, and whatever nothing claims
// ends in OtherKey.
void HandleYearKey(const Key& key) {
    if (key.IsChar(kKeyEnter)) return ToggleOverlay();
    if (const int smoothing = SmoothingKeyOf(key)) return ApplySmoothingKey(smoothing);
    if (key.IsChar(kKeyTimedOut)) return TimeOutKey();
    if (key.IsChar(kKeyEsc)) {
        if (!ShowMenuFirst(key)) ExitDialogue();
        return;
    }
    if (key.IsChar(kKeyTab) || key.IsExtended(kKeyRight)) return RunQuarterView();
    // Swallowed here, or OtherKey would open the menu or click for it.
    if (key.IsExtended(kKeyKeypad5)) return;
    switch (KeyLetter(key)) {
        case 'B': return ToggleBasisKey();
        case 'C': return ColoursKey(key);
        case 'D': return ToggleDegreeDaysKey();
        case 'E': return EditLinesKey();
        case 'F': return ToggleFootnoteKey();
        case 'H': return ToggleHistoricalKey();
        case 'L': return ToggleLine65Key();
        case 'M': return ToggleMenuKey();
        case 'Q': return RunQuarterView();
        case 'S': return SaveKey(key);
        case 'T': return ToggleCaptionKey();
        case 'U': return CycleUnitsKey();
        default: break;
    }
    OtherKey();
}

}  // namespace zemro
