// Saving the graph's database: its statistics with the options, palette, years, caption
// and credit line the graph now has.
#include <string>
#include <utility>

#include "core/database_file.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "gph/colour_roles.h"
#include "gph/graph_model.h"
#include "gph/graph_screen_state.h"
#include "gph/graph_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/speaker.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr std::string_view kDots = " ........";

// The writer stores the scale options of Settings: it is given the graph's own, and
// the settings' are put back after it.
void ExchangeScales() {
    const TemperatureScales settings =
        ScalesOfFlags(Settings.ScaleFahrenheit, Settings.ScaleCelsius);
    Settings.ScaleFahrenheit = ScaleFlag(GraphScales.fahrenheit);
    Settings.ScaleCelsius = ScaleFlag(GraphScales.celsius);
    GraphScales = settings;
}

// A write that failed: said in words on the status row until a key is pressed.
void ReportSaveFailure(const std::string& name, int error) {
    const std::string text = name + " NOT SAVED:- " + pc::DosErrorText(error) + " (error #" +
                             std::to_string(error) + ").  Press any key. ";
    ShowStatusText(HighlightColour, text);
    pc::Beep();
    GetKey();
    EraseStatusText(text);
}

}  // namespace

bool SaveGraph() {
    GraphScreenRecord& g = GraphScreen;
    const bool sample = g.kind == GraphKind::SampleGraph;
    const std::string name =
        g.kind == GraphKind::BuiltOnTheSpot ? Settings.NewDatabaseFile.Trimmed() : g.databaseFile;
    const std::string path = (sample ? ProgramDirectory : DataDirectory) + name;

    // The sample's scales become the units of new graphs and of the data.
    const SettingsRecord before = Settings;
    if (sample) {
        Settings.ScaleFahrenheit = ScaleFlag(GraphScales.fahrenheit);
        Settings.ScaleCelsius = ScaleFlag(GraphScales.celsius);
        SetDataUnit(GraphScales.celsius && !GraphScales.fahrenheit ? TemperatureUnit::Celsius
                                                                   : TemperatureUnit::Fahrenheit);
    }

    ExchangeScales();
    const std::string busy = "Creating built-up database " + name + std::string(kDots);
    ShowStatusText(HighlightColour, busy);
    SoundCue(kClick);
    // A "*" goes over each dot, one for every 183 day slots written.
    const int firstDotX = StatusTextX(busy) + 8 * static_cast<int>(busy.size() - kDots.size() + 1);
    const int error = WriteDatabase(path, [x = firstDotX]() mutable {
        GraphText(x, StatusRow, HighlightColour, "*", false);
        x += 8;
    });
    ExchangeScales();
    EraseStatusText(busy);

    if (error != pc::kDosOk) {
        Settings.ScaleFahrenheit = before.ScaleFahrenheit;
        Settings.ScaleCelsius = before.ScaleCelsius;
        Settings.DataInCelsius = before.DataInCelsius;
        ReportSaveFailure(name, error);
        return false;
    }

    // The data units may have changed: data entry follows them at once.
    if (sample) ComputeEntryLimits();
    ShowStatusText(HighlightColour, "SAVED!");
    SoundCue(kClick);
    Pause(1);
    EraseStatusText("SAVED!");
    if (g.kind == GraphKind::BuiltOnTheSpot) {
        Settings.LastDatabaseFile = name;
        Settings.LastDatabaseYear = g.currentYear;
    }
    g.modified = false;
    g.databaseExists = true;
    return true;
}

}  // namespace zemro
