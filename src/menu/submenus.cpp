/*
 * Holds the wording of several small menus and runs three of them as loops. Each loop sets
 * RunFlag, calls RunMenu and acts on the item number it returns, so the order of the items in a
 * definition must agree with the numbers tested in the code. RunFlag is shared with the pickers
 * and drive checks: a zero there makes a loop skip the action and show its menu again. The text
 * menu also keeps a copy of Settings while it runs and puts it back at the end.
 */
#include "menu/submenus.h"

#include <string>

#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/localities.h"
#include "elic/originate_locality.h"
#include "elic/pickers.h"
#include "pc/machine/text_screen.h"
#include "show/database_text.h"
#include "show/day_table.h"
#include "show/documents.h"
#include "util/check_drive.h"
#include "util/sound_cue.h"

namespace zemro {

const MenuDefinition& LocalityMenuDefinition() {
    // clang-format off
    static const MenuDefinition menu = {
        11, 13, 28, 1, 'M', "Select from the following:",
        {"Pick an existing locality.", "Originate a locality.", "Main Menu."},
        {"Select a different default locality from a list of exisiting localities.",
         "Create the first data file for a new locality.", "Return to the main menu."}};
    // clang-format on
    return menu;
}

// The first three items stand in the order of kVerbs in TextSubmenu, and the fourth is its way
// out.
const MenuDefinition& TextMenuDefinition() {
    // clang-format off
    static const MenuDefinition menu = {
        11, 14, 34, 1, 'M', "       FOR THIS LOCALITY:",
        {"View a database in ASCII values.", "Print a database in ASCII values.",
         "File a database in ASCII values.", "Main Menu."},
        {"Display a built-up database, if any, in text format.",
         "Print a built-up database, if any, in text format.",
         "Create an text file from a built-up database, if any.", "Return to the main menu."}};
    // clang-format on
    return menu;
}

const MenuDefinition& DeletionMenuDefinition() {
    // clang-format off
    static const MenuDefinition menu = {
        11, 13, 32, 1, 'M', " Select from the following:",
        {"Delete a built-up database.", "Delete an annual weather file.", "Main menu."},
        {"Delete a built-up database for the current locality.",
         "Delete an annual weather file for the current locality.", "Return to the main menu."}};
    // clang-format on
    return menu;
}

// Items 1 and 2 become documents 0 and 1 in DocumentationSubmenu.
const MenuDefinition& DocumentationMenuDefinition() {
    // clang-format off
    static const MenuDefinition menu = {
        11, 13, 31, 1, 'M', "View/print/file documentation.",
        {"Getting started.", "Purpose/features/limits.", "Main Menu."},
        {"Instructions for using the sample data.  Learn by doing.",
         "Program features, limits, limitations, packing list and credits.",
         "Return to the main menu."}};
    // clang-format on
    return menu;
}

// clang-format off
const MenuDefinition& MissingFileMenuDefinition() {
    // SeekFile relies on this order, withdraw 1, create 2, try again 3, and places its messages by
    // this menu's firstRow.
    static const MenuDefinition menu = {12, 14, 26, 5, 'W', "Select from the following",
                                        {"Withdraw.", "Create the file.", "Try again."}, {}};
    return menu;
}
// clang-format on

void LocalitySubmenu() {
    // Without a current locality the menu opens on originating one; after the first pass it opens
    // on "Main Menu.".
    int defaultItem = CurrentLocalityText.empty() ? 2 : 1;
    for (;;) {
        // Both are set afresh on every pass, because originating leaves its title in SubtitleText
        // and an earlier action may have left RunFlag at zero.
        SubtitleText.clear();
        RunFlag = -1;
        const int item = RunMenu(LocalityMenuDefinition(), MenuMode::Subtitled, defaultItem);
        defaultItem = 3;
        switch (item) {
            case 1: FindLocalities(true); break;
            case 2:
                SubtitleText = "ORIGINATE A LOCALITY";
                pc::ShowCursor(false);
                pc::Locate(10, 1);
                OriginateLocality();
                break;
            case 3: return;
            default: SoundCue(kClick); break;
        }
    }
}

void TextSubmenu() {
    static const char* const kVerbs[] = {"Display", "Print", "File"};
    // The matching restore stands after the loop, so every exit must go through the break; a
    // return from inside would keep the temporary settings.
    SettingsBackup = Settings;
    int defaultItem = 1;
    for (;;) {
        RunFlag = -1;
        const int item = RunMenu(TextMenuDefinition(), MenuMode::WithLocality, defaultItem);
        if (item == 4) break;
        // Keeps the index into kVerbs within 0 to 2, since 4 has already left the loop.
        if (item < 1 || item > 4) {
            SoundCue(kClick);
            continue;
        }
        SubtitleText = std::string(kVerbs[item - 1]) + " which built-up database in text format?";
        FilePicker(kChooseDatabase, SubtitleText);
        if (RunFlag != 0) {
            if (item == 1) ViewDatabase();
            if (item == 2) PrintDatabase();
            if (item == 3) FileDatabase();
            ReleaseDayTable();
        }
        // RunFlag is read again after the action, so a zero from the picker or from the action
        // itself moves the default to "Main Menu."; otherwise the same item is offered again.
        defaultItem = RunFlag != 0 ? item : 4;
    }
    ClearDatabaseTables();
    Settings = SettingsBackup;
}

void DocumentationSubmenu() {
    int defaultItem = 1;
    for (;;) {
        RunFlag = -1;
        const int item = RunMenu(DocumentationMenuDefinition(), MenuMode::Plain, defaultItem);
        if (item == 3) return;
        if (item == 1 || item == 2) {
            defaultItem = item;
            CheckDrive(0);
            // A zero RunFlag after the drive check skips the document and brings the menu back on
            // the same item.
            if (RunFlag != 0) ShowDocument(item - 1);
        } else {
            SoundCue(kClick);
        }
    }
}

}  // namespace zemro
