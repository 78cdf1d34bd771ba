/*
 * Runs the options submenu, in which each row changes one group of values in Settings. Parameter
 * screens and the sample graph do their own work elsewhere; the default lines and the two on/off
 * switches are handled here. Changes are made in memory, and ExitRoutine writes the settings when
 * the main menu is left. The loop ends only at the "Main menu." row.
 */
#include "menu/options_menu.h"

#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "edit/compose_line.h"
#include "gph/graph_screen.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr MenuMode kOptionsMenuMode = MenuMode::Plain;

// clang-format off
enum OptionsItem {
    // Numbered from 1 in the order of the menu rows below; inserting a row in one place requires
    // the same change in the other.
    kGraphicItem = 1, kCaptionItem, kCreditItem, kPrinterItem, kUnitsItem, kRangeItem,
    kLogoItem, kDemoItem, kMainMenuItem,
};
// clang-format on

// Composes a default line on the line editor: the editor works on the graph's line,
// which starts as the default; only the default keeps a change.
void ComposeDefaultLine(int which) {
    // Copies all the settings, because the editor needs the live caption or credits line and the
    // current graph's own text must come back afterwards.
    SettingsBackup = Settings;
    const bool caption = which == 0;
    if (caption) Settings.Caption = Settings.DefaultCaption;
    else Settings.CreditLine = Settings.DefaultCreditLine;
    // A nonzero result means the line is to be kept. It goes into the backup and not into
    // Settings, since the next step overwrites Settings as a whole.
    if (ComposeLine(which) != 0) {
        if (caption) SettingsBackup.DefaultCaption = Settings.Caption;
        else SettingsBackup.DefaultCreditLine = Settings.CreditLine;
    }
    // Restores everything on both paths. After a withdrawal nothing has changed; otherwise only
    // the one default line differs.
    Settings = SettingsBackup;
}

// Asks on the description row whether to turn the element the other way.
void Toggle(const std::string& subject, int16_t& off) {
    // The fields store "off": 0 means the element is on and any other value means it is off.
    const std::string now = off != 0 ? "off" : "on";
    const std::string other = off != 0 ? "on" : "off";
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    // The subject must end with a blank, as the state is joined straight to it. With LogoOff at 0
    // the row reads "The opening logo is turned on.  Turn it off? [Y/N]: ".
    ShowMessage(DescriptionRow, subject + now + ".  Turn it " + other + "? [Y/N]: ");
    SoundCue(kClick);
    int16_t noEsc = 0;
    // A yes turns 0 into -1 and any nonzero value into 0; a no leaves the field untouched.
    if (AskYesNo(noEsc) != 0) off = off != 0 ? 0 : -1;
    ShowMessage(0, "");
}

}  // namespace

const MenuDefinition& OptionsMenuDefinition() {
    // clang-format off
    static const MenuDefinition menu = {
        8, 16, 27, 1, 'M', "  SELECT PROGRAM OPTIONS",
        {"Graphic parameters.", "Compose a caption.", "Compose a credits line.",
         "Printer parameters.", "Default temperature units.", "Range-alert setting.",
         "Toggle opening logo.", "Toggle closing 3-D demo.", "Main menu."},
        {"Using a sample graph, select colors and other options for all new graphs.",
         "Compose/revise a caption for use on new weather histographs.",
         "Compose/revise a credits line for use on new weather histographs.",
         "Select printer parameters.",
         pc::Utf8ToCp437("Select this program's default temperature units in °F, °C or both."),
         "Set the range for the unlikely-range-of-temperatures alert.",
         "Turn the opening logo off or on.",
         "Turn the closing globus 3-D demonstration, if any, off or on.",
         "Return to the main menu."}};
    // clang-format on
    return menu;
}

void OptionsMenu() {
    int defaultItem = kGraphicItem;
    for (;;) {
        RunFlag = -1;
        const int item = RunMenu(OptionsMenuDefinition(), kOptionsMenuMode, defaultItem);
        if (item < kGraphicItem || item > kMainMenuItem) {
            // A function key: refused; the highlight stays where the user had moved it.
            SoundCue(kClick);
            continue;
        }
        // Only valid rows get here, so the menu reopens on the option just used.
        defaultItem = item;
        // Set again after the menu so that the chosen screen starts with it at -1, whatever
        // RunMenu left.
        RunFlag = -1;
        switch (item) {
            case kGraphicItem: ShowSampleGraph(); break;
            case kCaptionItem: ComposeDefaultLine(0); break;
            case kCreditItem: ComposeDefaultLine(1); break;
            case kPrinterItem: SelectParameters(ParameterScreen::Printer); break;
            case kUnitsItem: SelectParameters(ParameterScreen::Units); break;
            case kRangeItem: SetRangeAlert(); break;
            case kLogoItem: Toggle("The opening logo is turned ", Settings.LogoOff); break;
            case kDemoItem:
                Toggle("The closing globus 3-D demo is turned ", Settings.DemoOff);
                break;
            case kMainMenuItem: return;
        }
    }
}

}  // namespace zemro
