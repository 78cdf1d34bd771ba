#include "core/new_graph_options.h"

#include <algorithm>
#include <iterator>

#include "core/database_tables.h"
#include "core/settings.h"
#include "pc/dos/dos.h"

namespace zemro {

namespace {

// What reading the preferences header may change, so that a damaged file changes nothing.
struct PreferencesSnapshot {
    SettingsRecord settings;
    int16_t palette[16];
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

// Reads the options block and what follows it. False when the file could not give a
// whole header; the caller then falls back on the defaults.
bool ReadPreferencesFile(std::string_view path, int16_t& scaleF, int16_t& scaleC,
                         const PreferencesReading& shown) {
    int handle = 0;
    if (pc::OpenFile(path, pc::OpenMode::Input, handle) != pc::kDosOk) return false;
    if (pc::SeekFile(handle, kDatabaseHeaderOffset) != pc::kDosOk) {
        pc::CloseFile(handle);
        return false;
    }
    const PreferencesSnapshot before = PreferencesSnapshot::Take();
    int16_t fileScaleF = 0, fileScaleC = 0;
    if (shown.begin) shown.begin();
    switch (ReadDatabaseHeader(handle, 0, fileScaleF, fileScaleC, shown.step)) {
        case DatabaseRead::Complete:
        case DatabaseRead::Withdrawn:  // the options were read; the lines stay as they were
            scaleF = fileScaleF;
            scaleC = fileScaleC;
            return true;
        case DatabaseRead::Short:
        case DatabaseRead::Unreadable: break;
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

bool ReadNewGraphOptions(std::string_view path, int16_t& scaleF, int16_t& scaleC, bool copyDefaults,
                         const PreferencesReading& shown) {
    if (pc::FileExists(path) && ReadPreferencesFile(path, scaleF, scaleC, shown)) {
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
    std::copy(std::begin(kDefaultGraphPalette), std::end(kDefaultGraphPalette), GraphPalette);
    return false;
}

}  // namespace zemro
