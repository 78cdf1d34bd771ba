#include "menu/main_menu.h"

#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/cp437.h"
#include "pc/dos.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr int kQuitItem = 11;

bool DataFileExists(const std::string& name) {
    return !name.empty() && pc::FileExists(DataDirectory + name);
}

void ComputeRecallEntryPossible() {
    RecallEntryPossible = DataFileExists(Settings.LastAnnualFile.Trimmed());
}

void ComputeRecallDatabasePossible() {
    const std::string database = Settings.LastDatabaseFile.Trimmed();
    RecallDatabasePossible =
        EgaAvailable != 0 && DataFileExists(database) &&
        DataFileExists(database.substr(0, 4) + std::to_string(Settings.LastDatabaseYear) + ".ZMS");
}

}  // namespace

const MenuDefinition& MainMenuDefinition() {
    static const MenuDefinition menu = {
        7, 17, 31, 1, 'Q', pc::Utf8ToCp437("    ≈≈≈≈  MAIN MENU  ≈≈≈≈"),
        {"Record daily temperatures.", "Graph a built-up database.", "Build a database.",
         "Locality.", "Database in ASCII (as text).", "Compare monthly temperatures.",
         "Delete a file.", "Options.", "Documentation.", "Access DOS.", "Quit."},
        {"Record, revise, print and file temperature data for the current locality.",
         "Graph a built-up database --OR-- create one directly.",
         "Build, graph and save a temperature database for the current locality.",
         "Select from existing localities --OR-- create a new one.",
         "View, print or file a built-up database as text for the current locality.",
         "View and print a digest of monthly temperatures over a span of years.",
         "Delete an annual file or a built-up database for the current locality.",
         "Set temperature, entry-error, printer, graphic and other program parameters.",
         "View, print or create a text file of this program's documentation.",
         "Perform DOS procedures or run other applications, returning to this program.",
         "Quit this program."}};
    return menu;
}

int MainMenu(int& defaultItem, int& mode) {
    if (defaultItem < 0) {
        defaultItem = 9;
    } else if (Settings.LastMenuItem != 0) {
        defaultItem = Settings.LastMenuItem;
    }
    RunFlag = -1;
    ComputeRecallDatabasePossible();
    ComputeRecallEntryPossible();

    for (;;) {
        const int highlighted = defaultItem;
        const int item = RunMenu(MainMenuDefinition(), mode, defaultItem);
        if (item >= 1 && item <= kQuitItem && defaultItem != 0) defaultItem = item;
        RunFlag = -1;
        mode = 1;
        switch (item) {
            case kQuitItem:
                return defaultItem == kQuitItem ? -1 : 0;
            case 10:
                AccessDos();
                ComputeRecallDatabasePossible();
                break;
            case 59:  // F1: the last data-entry screen, when its file is still there
                ComputeRecallEntryPossible();
                defaultItem = highlighted;
                SoundCue(1);
                break;
            default:
                // Features of later editions: the item is refused with a click.
                if (item > kQuitItem) defaultItem = highlighted;
                SoundCue(1);
                break;
        }
    }
}

}  // namespace zemro
