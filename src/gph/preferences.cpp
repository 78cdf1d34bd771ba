// Applying the preferences file to a new graph.
#include "gph/preferences.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/program_files.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "gph/palettes.h"
#include "util/busy_display.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"

namespace zemro {

namespace {

// What reading the preferences header may change, so that a damaged file changes nothing.
struct PreferencesSnapshot {
    SettingsRecord settings;
    int16_t palette[kPaletteEntries];
    int16_t coloursMenuItem;

    static PreferencesSnapshot Take() {
        PreferencesSnapshot s{Settings, {}, ColoursMenuItem};
        std::copy(std::begin(GraphPalette), std::end(GraphPalette), s.palette);
        return s;
    }
    void Restore() const {
        Settings = settings;
        std::copy(std::begin(palette), std::end(palette), GraphPalette);
        ColoursMenuItem = coloursMenuItem;
    }
};

// Blanks the row the database reader's busy display will use (the one below the cursor)
// and puts the cursor above it.
void PrepareBusyRow(int row) {
    const int busyRow = row + 5;
    if (busyRow >= 1 && busyRow <= pc::TextRows()) {
        pc::Locate(busyRow, 1);
        pc::Print(std::string(pc::kTextColumns, ' '));
    }
    pc::Locate(row + 4, 1);
}

// Reads the options block and what follows it. False when the file could not give a
// whole header; the caller then falls back on the defaults.
bool ReadPreferencesFile(const std::string& path, int16_t& scaleF, int16_t& scaleC, int row) {
    PrepareBusyRow(row);
    int handle = 0;
    if (pc::OpenFile(path, pc::OpenMode::Input, handle) != pc::kDosOk) return false;
    if (pc::SeekFile(handle, kDatabaseHeaderOffset) != pc::kDosOk) {
        pc::CloseFile(handle);
        return false;
    }
    const PreferencesSnapshot before = PreferencesSnapshot::Take();
    int16_t fileScaleF = 0, fileScaleC = 0;
    BusyDisplay busy;
    switch (ReadDatabaseHeader(handle, 0, fileScaleF, fileScaleC, [&busy] { busy.Step(); })) {
    case DatabaseRead::Complete:
    case DatabaseRead::Withdrawn:  // the options were read; the lines stay as they were
        scaleF = fileScaleF;
        scaleC = fileScaleC;
        return true;
    case DatabaseRead::Short:
    case DatabaseRead::Unreadable:
        break;
    }
    before.Restore();
    return false;
}

// The scales chosen among the program's default units, when any is chosen, rule those of
// new graphs: the preferences file keeps the scales of the sample graph's last save,
// which a later choice of units supersedes.
void ApplyDefaultScales(int16_t& scaleF, int16_t& scaleC) {
    if (Settings.ScaleFahrenheit == 0 && Settings.ScaleCelsius == 0) return;
    scaleF = Settings.ScaleFahrenheit != 0 ? -1 : 0;
    scaleC = Settings.ScaleCelsius != 0 ? -1 : 0;
}

}  // namespace

bool ApplyPreferences(int16_t& scaleF, int16_t& scaleC, int row, bool copyDefaults) {
    const std::string path = ProgramDirectory + std::string(PreferencesFile);
    if (pc::FileExists(path) && ReadPreferencesFile(path, scaleF, scaleC, row)) {
        ApplyDefaultScales(scaleF, scaleC);
        return true;
    }

    SettingsRecord& s = Settings;
    if (copyDefaults) {
        s.Caption = s.DefaultCaption.Trimmed();
        s.CreditLine = s.DefaultCreditLine.Trimmed();
    }
    scaleF = -1;
    scaleC = 0;
    ApplyDefaultScales(scaleF, scaleC);
    s.Line65Off = 0;
    s.DegreeDaysOff = 0;
    s.HistoricalOff = 0;
    s.FootnoteOff = 0;
    BuildPalettes(0);
    return false;
}

}  // namespace zemro
