// The on-graph menus of the full-year and the quarter view, down the column left of
// the frame: one item per 14 rows, rows of elements the graph cannot show left out.
#include <string>
#include <string_view>
#include <vector>

#include "core/database_tables.h"
#include "core/settings.h"
#include "gph/colour_roles.h"
#include "gph/display_mode.h"
#include "gph/draw_footer.h"
#include "gph/graph_model.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"
#include "gph/quarter_table.h"
#include "gph/status_line.h"
#include "gph/title_texts.h"
#include "pc/machine/cp437.h"
#include "pc/machine/graphics.h"

namespace zemro {

namespace {

// The 29 menu texts of 11 characters (UTF-8 here, CP437 once converted).
constexpr std::string_view kMenuTextsUtf8[] = {
    "    MENU",    "<1>  simple", "<3>   3-day", "<5>   5-day", "<7>   7-day", "<Ent>  AVGS",
    "<Q> 1st Qtr", "<Q>     Qtr", "<B> noBasis", "<B>   Basis", "<T> noTitle", "<T>   Title",
    "<F> no Foot", "<F>    Foot", "<L> no°Line", "<L> 65°Line", "<D> no°Days", "<D>   °Days",
    "<H> noHist°", "<H>   Hist°", "<M> no Menu", "<C>  Colors", "<U> Units°C", "<U> °F & °C",
    "<U> Units°F", "<E>    Edit", "<S>    SAVE", "graph saved", "<Esc>  EXIT",
};

// clang-format off
enum MenuItem {
    // Values are positions in the text list above and must move with it. Toggle items are pairs:
    // the even one hides the element, and the next one shows it, as 8 \"noBasis\" and 9 \"Basis\".
    kMenuTitle = 0, kSmoothingItems = 1, kEnterItem = 5, kFirstQuarterItem = 6, kQuarterItem = 7,
    kBasisItem = 8, kTitleItem = 10, kFootItem = 12, kLineItem = 14, kDaysItem = 16,
    kHistItem = 18, kMenuItem = 20, kColoursItem = 21, kUnitsBothItem = 22,
    kUnitsFahrenheitItem = 23, kUnitsCelsiusItem = 24, kEditItem = 25, kSaveItem = 26,
    kSavedItem = 27, kExitItem = kExitMenuItem,
};
// clang-format on

constexpr int kFirstItemRow = 16;
constexpr int kRowHeight = 14;
constexpr int kSecondPartX = 48;  // the mode or year written into a row
constexpr int kKeyPartX = 40;     // after the four characters of the key part
// Right edge of the area wiped under a shortened menu.
constexpr int kMenuRight = 96;
constexpr int kSmoothingKeys[4] = {1, 3, 5, 7};

const std::string& MenuText(int index) { return GraphMenuText(index); }

// Writes the rows from the top, one after the other.
class MenuRows {
public:
    // Each call uses up a row, so the first three give 16, 30 and 44. A row that is left out must
    // not call it, or a gap would remain.
    int Next() { return kFirstItemRow + kRowHeight * count_++; }
    // The row handed out last; it has a meaning only after Next.
    int Last() const { return kFirstItemRow + kRowHeight * (count_ - 1); }

private:
    int count_ = 0;
};

// The last argument is false for plain writing; the caption toggle passes true to erase.
void Write(int x, int y, int colour, std::string_view text) {
    GraphText(x, y, colour, text, false);
}

void WriteItem(int y, int colour, int item) { Write(MenuColumn, y, colour, MenuText(item)); }

// A key part in the highlight colour and the rest of the item in another colour.
void WriteSplitItem(int y, int item, int restColour) {
    const std::string& text = MenuText(item);
    Write(MenuColumn, y, HighlightColour, text.substr(0, 4));
    Write(kKeyPartX, y, restColour, text.substr(4));
}

// The active key's row names the other kind of graph, since pressing that key again switches
// between highs-and-lows and medians. The remaining rows keep their texts, coloured by scheme.
void DrawSmoothingRows(MenuRows& rows) {
    for (int i = 0; i < 4; ++i) {
        const int y = rows.Next();
        const int item = kSmoothingItems + i;
        if (kSmoothingKeys[i] == SmoothingKey) {
            // The key part, and the mode a second press of the key would give.
            Write(MenuColumn, y, HighlightColour, MenuText(item).substr(0, 4));
            // The mode word takes the overlay's colour while the overlay is shown and the
            // historical colour otherwise.
            Write(kSecondPartX, y, OverlayShown ? OverlayColour : HistoricalColour,
                  MedianMode() ? " HI-LO" : "MEDIAN");
        } else if (Settings.ColourScheme == 0) {
            WriteItem(y, LabelColour, item);
        } else {
            // Outside scheme 0 only the key part stands out, and the rest is written in the
            // disabled colour.
            WriteSplitItem(y, item, DisabledColour);
        }
    }
}

// The row names what Enter would bring: the averages while the overlay is shown, the current year
// otherwise.
void DrawEnterRow(MenuRows& rows) {
    const int y = rows.Next();
    Write(MenuColumn, y, HighlightColour, "<Ent>");
    if (OverlayShown) {
        Write(kSecondPartX, y, HistoricalColour, "  AVGS");
    } else {
        // Four blanks keep the width of a year when no basis years are loaded.
        const std::string year = BasisYears.texts.empty() ? "    " : BasisYears.texts[0];
        Write(kSecondPartX, y, OverlayColour, "  " + year);
    }
}

// A toggle row: the item that hides the element while it is shown, the one that shows
// it (in the highlight colour) while it is hidden.
void DrawToggleRow(MenuRows& rows, int16_t off, int shownItem, bool disabled = false) {
    const int y = rows.Next();
    // The disabled colour wins over both others, but the text below still follows the setting.
    const int colour = disabled ? DisabledColour : (off == 0 ? LabelColour : HighlightColour);
    // Relies on the showing text standing right after the hiding one in the list.
    WriteItem(y, colour, off == 0 ? shownItem : shownItem + 1);
}

void DrawDegreeDayRows(MenuRows& rows) {
    // Without the Fahrenheit scale these three rows are left out and the rows below move up.
    if (!GraphScales.fahrenheit) return;
    DrawToggleRow(rows, Settings.Line65Off, kLineItem);
    // Greyed until an overlay has supplied current degree-days, as there are none to show before
    // that.
    DrawToggleRow(rows, Settings.DegreeDaysOff, kDaysItem,
                  !OverlayShown || !Footer.currentDegreeDaysValid);
    DrawToggleRow(rows, Settings.HistoricalOff, kHistItem);
}

void DrawMenuRow(MenuRows& rows, bool sample) {
    const int y = rows.Next();
    if (sample) Write(MenuColumn, y, DisabledColour, "<M>disabled");
    else WriteItem(y, LabelColour, kMenuItem);
}

// The item names the state the next press leads to: both scales offer Celsius, Fahrenheit alone
// offers both, and Celsius alone offers Fahrenheit. The order must match CycleUnitsKey.
int UnitsItem() {
    if (GraphScales.fahrenheit && GraphScales.celsius) return kUnitsBothItem;
    return GraphScales.fahrenheit ? kUnitsFahrenheitItem : kUnitsCelsiusItem;
}

void DrawSaveRow(MenuRows& rows) {
    GraphScreenRecord& g = GraphScreen;
    const int y = rows.Next();
    // Row and item are recorded because SaveKey later rewrites this very text in the highlight
    // colour.
    g.saveRow = y;
    if (g.modified) {
        g.saveItem = kSaveItem;
        WriteItem(y, LabelColour, kSaveItem);
    } else {
        // An unchanged graph reads \"graph saved\" only if its database exists; a new one still
        // shows SAVE, though greyed.
        g.saveItem = g.databaseExists ? kSavedItem : kSaveItem;
        WriteItem(y, DisabledColour, g.saveItem);
    }
}

// A menu with fewer rows leaves old ones below it, so the rest of the column is wiped once when
// asked for.
void ClearBelow(int lastRow) {
    GraphScreenRecord& g = GraphScreen;
    if (!g.clearBelowMenu) return;
    // Starts 12 pixels under the top of the last row, past its 8-pixel characters.
    pc::FillBox(MenuColumn, lastRow + 12, kMenuRight, FrameBottom, ClearColour);
    g.clearBelowMenu = false;
}

}  // namespace

// The texts are converted on the first call and kept for the run, so the returned reference stays
// valid. The index must be 0..28, as it is not checked here.
const std::string& GraphMenuText(int index) {
    static const auto texts = [] {
        std::vector<std::string> converted;
        for (std::string_view text : kMenuTextsUtf8) converted.push_back(pc::Utf8ToCp437(text));
        return converted;
    }();
    return texts[static_cast<std::size_t>(index)];
}

void DrawGraphStatus() {
    const GraphScreenRecord& g = GraphScreen;
    switch (g.kind) {
        case GraphKind::SampleGraph: DrawStatusLine(StatusKind::SampleGraph); break;
        case GraphKind::ExistingDatabase:
            DrawStatusLine(StatusKind::ExistingDatabase, g.databaseFile);
            break;
        // A graph built on the spot counts as tentative until its database exists.
        case GraphKind::BuiltOnTheSpot:
            DrawStatusLine(g.databaseExists ? StatusKind::NewDatabase
                                            : StatusKind::TentativeDatabase);
            break;
    }
}

// Row positions depend on which items are present. With all of them there are 19 rows, the last at
// 16 + 14 * 18 = 268; each missing item moves the later ones up by 14.
void DrawYearMenu() {
    GraphScreenRecord& g = GraphScreen;
    const bool sample = g.kind == GraphKind::SampleGraph;
    MenuRows rows;
    WriteItem(rows.Next(), LabelColour, kMenuTitle);
    DrawSmoothingRows(rows);
    DrawEnterRow(rows);
    WriteItem(rows.Next(), HighlightColour, kFirstQuarterItem);
    DrawToggleRow(rows, Settings.BasisOff, kBasisItem);
    // An empty caption or credit line has nothing to toggle, so its row is left out.
    if (!ShownLine(Settings.Caption).empty()) DrawToggleRow(rows, Settings.CaptionOff, kTitleItem);
    if (!ShownLine(Settings.CreditLine).empty())
        DrawToggleRow(rows, Settings.FootnoteOff, kFootItem);
    DrawDegreeDayRows(rows);
    DrawMenuRow(rows, sample);
    WriteItem(rows.Next(), LabelColour, kColoursItem);
    WriteItem(rows.Next(), LabelColour, UnitsItem());
    if (sample) Write(MenuColumn, rows.Next(), DisabledColour, "<E>disabled");
    else WriteItem(rows.Next(), LabelColour, kEditItem);
    DrawSaveRow(rows);
    // Recorded for ExitDialogue, which writes over the exit item at this row.
    g.exitRow = rows.Next();
    WriteItem(g.exitRow, LabelColour, kExitItem);
    DrawGraphStatus();
    // Comes last, since only now is the lowest row known.
    ClearBelow(rows.Last());
}

// A shorter menu than the full year's: title, footnote, colours, units, edit and save have no
// rows, so at most 13 are drawn.
void DrawQuarterMenu() {
    const GraphScreenRecord& g = GraphScreen;
    MenuRows rows;
    WriteItem(rows.Next(), LabelColour, kMenuTitle);
    DrawSmoothingRows(rows);
    DrawEnterRow(rows);
    const int y = rows.Next();
    WriteItem(y, HighlightColour, kQuarterItem);
    // The item has blanks after its key part, and the table's text for the next quarter goes
    // there. Views count from 1 here, hence the - 1.
    Write(kKeyPartX, y, HighlightColour, QuarterTable[g.view - 1].next);
    DrawToggleRow(rows, Settings.BasisOff, kBasisItem);
    DrawDegreeDayRows(rows);
    DrawMenuRow(rows, g.kind == GraphKind::SampleGraph);
    WriteItem(rows.Next(), LabelColour, kExitItem);
    ClearBelow(rows.Last());
}

}  // namespace zemro
