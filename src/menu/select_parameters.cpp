// The parameter grids of the options: groups of up to three choices in a frame, exactly
// one choice of every group selected, moved over with the arrow keys.
#include <array>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/temperature.h"
#include "menu/options_menu.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/get_key.h"
#include "util/key_hints.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

// Each group has this many places, used or not; NextChoice wraps by this number and skips the
// empty ones.
constexpr int kChoices = 3;
// Choices stand 7 columns apart: six for the label and one for the double line.
constexpr int kLabelWidth = 6;
constexpr int kTopRow = 10;
constexpr int kNoticeRow = 7;

// One line of the grid. The selected index must point to a choice with a label, because Browse
// starts its cursor there.
struct ParameterGroup {
    std::string label;
    std::array<std::string, kChoices> choices;  // an empty label: no such choice
    int selected = 0;
};

// The working copy that Browse edits. Settings stay as they were until Store copies the selections
// back, so dropping the grid is enough to withdraw.
struct ParameterGrid {
    int left = 0;
    int right = 0;  // E
    std::vector<ParameterGroup> groups;

    // Groups stand on every second row, 11, 13 and 15, leaving the even rows for the frame lines.
    int GroupRow(int group) const { return kTopRow + 1 + 2 * group; }
    int LastRow() const { return GroupRow(static_cast<int>(groups.size()) - 1); }  // B
    // With right at 77 the labels start at columns 57, 64 and 71, each just after one of the
    // double lines that DrawFrames puts at 56, 63 and 70.
    int ChoiceColumn(int choice) const { return right - 20 + 7 * choice; }
};

// The groups of the printer grid.
enum PrinterGroup { kEmulationGroup, kPortGroup, kQualityGroup };
// These values are also the positions in the group's list of choices, so the order here, in
// PrinterGrid and in the results of Chosen has to agree.
enum Emulation { kIbm, kEpson, kOther };
enum Port { kLpt1, kLpt2, kPrn };

// With neither flag set the first choice holds, which is how IBM and LPT1 are recorded; if both
// are set, the first flag wins.
int Chosen(bool first, bool second) { return first ? 1 : (second ? 2 : 0); }

ParameterGrid UnitsGrid() {
    const SettingsRecord& s = Settings;
    ParameterGrid grid{4, 77, {}};
    // A clear Celsius flag gives °F even if the Fahrenheit flag is clear too, so the group opens
    // with a valid selection for every combination of flags.
    const int scale = s.ScaleCelsius == 0 ? 0 : (s.ScaleFahrenheit != 0 ? 2 : 1);
    grid.groups.push_back({pc::Utf8ToCp437("Units for scales appearing on weather histographs:"),
                           {pc::Utf8ToCp437("  °F"), pc::Utf8ToCp437("  °C"), " Both"},
                           scale});
    grid.groups.push_back({pc::Utf8ToCp437("Units used to input, view, print and file data:"),
                           {pc::Utf8ToCp437("  °F"), pc::Utf8ToCp437("  °C"), ""},
                           DataUnit() == TemperatureUnit::Celsius ? 1 : 0});
    return grid;
}

ParameterGrid PrinterGrid() {
    const SettingsRecord& s = Settings;
    ParameterGrid grid{10, 71, {}};
    grid.groups.push_back({"Dot-matrix printer emulation expected:",
                           {" IBM", " Epson", " Other"},
                           Chosen(s.PrinterEpson != 0, s.PrinterOther != 0)});
    grid.groups.push_back({"Send data to port:",
                           {" LPT1", " LPT2", " PRN"},
                           Chosen(s.PortLPT2 != 0, s.PortPRN != 0)});
    grid.groups.push_back({"Print quality (IBM or Epson only):",
                           {" Best", " Draft", ""},
                           s.DraftQuality != 0 ? 1 : 0});
    return grid;
}

// On is stored as -1, and the grids read the flags back by testing for nonzero.
int16_t Flag(bool on) { return on ? -1 : 0; }

// The inverse of UnitsGrid and PrinterGrid: it turns the selected positions back into flags. It
// rewrites every parameter of its screen, including those left unchanged.
void Store(ParameterScreen which, const ParameterGrid& grid) {
    SettingsRecord& s = Settings;
    if (which == ParameterScreen::Units) {
        const int scale = grid.groups[0].selected;
        s.ScaleFahrenheit = Flag(scale == 0 || scale == 2);
        s.ScaleCelsius = Flag(scale == 1 || scale == 2);
        SetDataUnit(grid.groups[1].selected == 1 ? TemperatureUnit::Celsius
                                                 : TemperatureUnit::Fahrenheit);
        // This comes after SetDataUnit so that the limits are worked out with the new unit already
        // in place.
        ComputeEntryLimits();
        return;
    }
    const int emulation = grid.groups[kEmulationGroup].selected;
    const int port = grid.groups[kPortGroup].selected;
    // IBM and LPT1 have no flag of their own here: choosing them clears both flags of the group,
    // which Chosen reads back as choice 0.
    s.PrinterEpson = Flag(emulation == kEpson);
    s.PrinterOther = Flag(emulation == kOther);
    s.PortLPT2 = Flag(port == kLpt2);
    s.PortPRN = Flag(port == kPrn);
    s.DraftQuality = Flag(grid.groups[kQualityGroup].selected == 1);
}

void DrawChoice(const ParameterGrid& grid, int group, int choice, int16_t foreground,
                int16_t background) {
    std::string label = grid.groups[group].choices[choice];
    // Padding to the full width lets the cursor bar cover the whole cell and wipes what stood
    // there; a label longer than six characters would be cut.
    label.resize(kLabelWidth, ' ');
    pc::Color(foreground, background);
    PrintAt(grid.GroupRow(group), grid.ChoiceColumn(choice), label);
}

// A choice as it stands when the cursor is elsewhere.
void DrawResting(const ParameterGrid& grid, int group, int choice) {
    const bool selected = grid.groups[group].selected == choice;
    DrawChoice(grid, group, choice,
               selected ? ScreenColours.HotLetterColour : ScreenColours.TextColour,
               ScreenColours.BackgroundColour);
}

// The frame: a box per group, each hanging from the one above, and the three double
// lines between the choices with their junctions.
void DrawFrames(const ParameterGrid& grid) {
    const int groups = static_cast<int>(grid.groups.size());
    const int last = grid.LastRow();
    DrawBox(kTopRow, grid.left, kTopRow + 2, grid.right, 2);
    for (int g = 1; g < groups; ++g)
        DrawBox(kTopRow + 2 * g, grid.left, kTopRow + 2 * g + 2, grid.right, 4);
    // The double lines go on after the boxes because they overwrite the borders where they cross.
    // With two groups they run from row 10 to 14: a top junction at 10, a crossing at 12, a bottom
    // junction at 14 and plain verticals at 11 and 13.
    for (const int column : {grid.right - 21, grid.right - 14, grid.right - 7}) {
        for (int row = kTopRow; row <= last + 1; ++row) {
            char junction = pc::kDoubleVertical;  // a group row
            if (row == kTopRow) junction = pc::kDoubleDownHorizontal;
            else if (row == last + 1) junction = pc::kDoubleUpHorizontal;
            else if ((row - kTopRow) % 2 == 0)
                junction = pc::kDoubleVerticalHorizontal;  // between groups
            PrintAt(row, column, std::string(1, junction));
        }
    }
}

void DrawScreen(ParameterScreen which, const ParameterGrid& grid) {
    const int last = grid.LastRow();
    ShowTitleScreen();
    DrawFrames(grid);
    if (which == ParameterScreen::Printer)
        PrintCentred(last + 4, "(When in doubt, try Epson emulation first.)");
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(9, which == ParameterScreen::Units ? "Select default units of temperature."
                                                    : "Select default printer parameters.");
    PrintCentred(last + 2, ArrowKeysHint + " SELECT PARAMETERS");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintAt(25, 55, EnterKeyHint + "SAVE FINAL SELECTIONS");
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    PrintAt(25, 2, "<Esc>:Withdraw");
    // Every choice is drawn at rest, an empty one as blanks; Browse lays the cursor bar over one
    // of them afterwards.
    for (int g = 0; g < static_cast<int>(grid.groups.size()); ++g) {
        pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
        PrintAt(grid.GroupRow(g), grid.left + 2, grid.groups[g].label);
        for (int c = 0; c < kChoices; ++c) DrawResting(grid, g, c);
    }
}

// While Other is chosen, the notice that print quality does not apply to it.
void ShowQualityNotice(ParameterScreen which, const ParameterGrid& grid) {
    if (which != ParameterScreen::Printer) return;
    // The row is blanked on each call, so the notice disappears as soon as the selection moves
    // away from Other.
    PrintAt(kNoticeRow, 1, std::string(80, ' '));
    if (grid.groups[kEmulationGroup].selected != kOther) return;
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(kNoticeRow, " NOTICE: \"Print quality\" applies to IBM and Epson printers only.");
}

// The next or previous place of a group, wrapping over three places and passing over a
// missing choice.
int NextChoice(const ParameterGroup& group, int choice, int step) {
    // The loop ends because the group has at least one label. In the data units group, Right from
    // °C (1) tries the empty place 2 and lands on 0; Left from °F (0) tries 2 and lands on 1.
    // Adding kChoices keeps the remainder from going negative.
    do choice = (choice + step + kChoices) % kChoices;
    while (group.choices[choice].empty());
    return choice;
}

// Selections are compared with those at opening, so moving away and back again counts as no
// change.
bool Changed(const ParameterGrid& grid, const std::vector<int>& opening) {
    for (std::size_t g = 0; g < grid.groups.size(); ++g) {
        if (grid.groups[g].selected != opening[g]) return true;
    }
    return false;
}

// Moves the cursor until Enter (true) or Esc (false).
bool Browse(ParameterScreen which, ParameterGrid& grid) {
    const int groups = static_cast<int>(grid.groups.size());
    int group = 0;
    // At the top of each pass the cursor stands on the selected choice of its group; changing
    // groups therefore moves to that group's selection and alters nothing.
    int choice = grid.groups[0].selected;
    for (;;) {
        ShowQualityNotice(which, grid);
        DrawChoice(grid, group, choice, ScreenColours.HotLetterColour, ScreenColours.BarColour);
        const Key key = GetKey();
        int nextGroup = group;
        if (key.IsChar(kKeyEnter) || key.IsChar(kKeyEsc)) {
            DrawChoice(grid, group, choice, ScreenColours.HotLetterColour,
                       ScreenColours.BackgroundColour);
            return key.IsChar(kKeyEnter);
        } else if (key.IsExtended(kKeyDown)) {
            nextGroup = (group + 1) % groups;
        } else if (key.IsExtended(kKeyUp)) {
            nextGroup = (group + groups - 1) % groups;
        } else if (key.IsExtended(kKeyHome)) {
            nextGroup = 0;
        } else if (key.IsExtended(kKeyEnd)) {
            nextGroup = groups - 1;
        } else if (key.IsExtended(kKeyPgDn)) {
            // The page keys jump between the ends: PgDn goes to the last group, or from there to
            // the first, and PgUp does the reverse.
            nextGroup = group == groups - 1 ? 0 : groups - 1;
        } else if (key.IsExtended(kKeyPgUp)) {
            nextGroup = group == 0 ? groups - 1 : 0;
        } else if (key.IsExtended(kKeyRight) || key.IsExtended(kKeyLeft)) {
            // A move inside the group selects the new choice at once.
            ParameterGroup& current = grid.groups[group];
            const int old = choice;
            choice = NextChoice(current, choice, key.IsExtended(kKeyRight) ? 1 : -1);
            current.selected = choice;
            // The old choice is redrawn after selected has changed, so it loses its highlight; the
            // next pass draws the bar on the new one.
            DrawResting(grid, group, old);
            continue;
        } else {
            SoundCue(kClick);
            continue;
        }
        // The bar is taken off the old group before group changes; afterwards its position would
        // be lost.
        DrawResting(grid, group, choice);
        group = nextGroup;
        choice = grid.groups[group].selected;
    }
}

}  // namespace

// Reads Settings into a grid, lets Browse edit it, and stores it after Enter or after Esc followed
// by a Yes.
void SelectParameters(ParameterScreen which) {
    ParameterGrid grid = which == ParameterScreen::Units ? UnitsGrid() : PrinterGrid();
    std::vector<int> opening;
    for (const ParameterGroup& group : grid.groups) opening.push_back(group.selected);

    DrawScreen(which, grid);
    const bool entered = Browse(which, grid);
    // With nothing changed, Enter and Esc both leave here, without a question, a store or the
    // closing words.
    if (!Changed(grid, opening)) return;

    // Row 17 for the two groups of units, row 19 for the three of the printer.
    const int wordsRow = grid.LastRow() + 4;
    // The printer screen's hint stands on the row of the words: it makes room for them.
    PrintAt(wordsRow, 1, std::string(80, ' '));
    bool asked = false;
    if (!entered) {
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        ShowMessage(wordsRow, "Save changes? [Y/N]: ");
        SoundCue(kClick);
        int16_t escAllowed = -1;
        asked = true;
        if (AskYesNo(escAllowed) == 0) {
            ShowMessage(0, "");
            return;
        }
    }
    Store(which, grid);
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    if (asked) ShowMessage(0, "");
    PrintCentred(wordsRow, "CHANGES NOTED");
    // Holds the words on the screen long enough to be read before the caller goes on.
    Pause(0.8f);
}

}  // namespace zemro
