/*
 * Resets the fields of the shared Settings object one by one; fields not named here keep the
 * values they had.
 */
#include "stup/setup_defaults.h"

#include "core/settings.h"
#include "core/temperature.h"

namespace zemro {

void SetSetupDefaults() {
    // The data unit and the two scale flags below are chosen together: Fahrenheit data, with the
    // Fahrenheit scale on (-1) and Celsius off (0).
    SetDataUnit(TemperatureUnit::Fahrenheit);
    Settings.CutoffDays = 21;
    Settings.ScaleCelsius = 0;
    Settings.ScaleFahrenheit = -1;
    Settings.DraftQuality = 0;
    Settings.PrinterEpson = 0;
    Settings.PrinterOther = 0;
    Settings.PortLPT2 = 0;
    Settings.LastMenuItem = 0;
    Settings.DefaultCreditLine = "SOURCE/CREDITS:-        YOU NAME IT";
    Settings.DefaultCaption = "-------->> CAPTION <<--------";
    Settings.LogoOff = 0;
    Settings.DemoOff = 0;
    Settings.Locality = "MNOQ";
    Settings.PortPRN = 0;
    Settings.LastDatabaseFile = "";
    Settings.LastDatabaseYear = 0;
    Settings.LastAnnualFile = "";
    Settings.RangeAlert = 35;
}

}  // namespace zemro
