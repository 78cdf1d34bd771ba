// The settings record: every preference of the user and every choice remembered between
// runs, shared by all modules, with its scratch copy; and the temperature limits.
#pragma once

#include <cstdint>

#include "core/fixed_text.h"

namespace zemro {

// The items of the main menu, as RunMenu numbers them and LastMenuItem remembers them.
inline constexpr int kRecordItem = 1;
inline constexpr int kGraphItem = 2;
inline constexpr int kBuildItem = 3;
inline constexpr int kLocalityItem = 4;
inline constexpr int kTextItem = 5;
inline constexpr int kCompareItem = 6;
inline constexpr int kDeleteItem = 7;
inline constexpr int kOptionsItem = 8;
inline constexpr int kDocumentationItem = 9;
inline constexpr int kAccessDosItem = 10;
inline constexpr int kQuitItem = 11;

// Flags hold -1 (true) or 0 (false); any non-zero value reads as true. The graph
// toggles (...Off) hold 0 while their element is shown and -1 while it is hidden.
struct SettingsRecord {
    int16_t DataInCelsius = 0;        // data entered, shown, printed and filed in degrees C
    FixedText<57> CreditLine;         // credit line of the graph being prepared
    int16_t CutoffDays = 0;           // day cutoff of the monthly comparison, 1..28
    int16_t ScaleCelsius = 0;         // graphs carry a degrees C scale
    int16_t ScaleFahrenheit = 0;      // graphs carry a degrees F scale
    int16_t DraftQuality = 0;         // print quality Draft (else Best)
    int16_t PrinterEpson = 0;         // printer emulation Epson
    int16_t PrinterOther = 0;         // emulation Other; IBM when this and Epson are 0
    int16_t ColourScheme = 0;         // 0 colour, 1 white-on-black, 2 black/white-on-white
    int16_t PortLPT2 = 0;             // printer on LPT2
    int16_t LastMenuItem = 0;         // main-menu item highlighted first, 0 none
    FixedText<57> DefaultCreditLine;  // credit line given to new graphs
    FixedText<45> DefaultCaption;     // caption given to new graphs
    FixedText<12> NewDatabaseFile;    // file name of the next database of the locality
    int16_t Line65Off = 0;            // graph toggle: 65-degree line
    int16_t BasisOff = 0;             // graph toggle: BASIS list
    int16_t DegreeDaysOff = 0;        // graph toggle: degree-day texts
    int16_t FootnoteOff = 0;          // graph toggle: footnote (the credit line)
    int16_t HistoricalOff = 0;        // graph toggle: historical degree-day texts
    int16_t LogoOff = 0;              // opening logo turned off
    int16_t DemoOff = 0;              // closing demonstration picture turned off
    int16_t CaptionOff = 0;           // graph toggle: title (the caption)
    FixedText<4> Locality;            // current locality code
    int16_t PortPRN = 0;              // printer on PRN; LPT1 when this and PortLPT2 are 0
    FixedText<12> LastDatabaseFile;   // database most recently graphed, blank when none
    int16_t LastDatabaseYear = 0;     // the 'current year' drawn over LastDatabaseFile
    FixedText<12> LastAnnualFile;     // annual file most recently opened for data entry
    int16_t RangeAlert = 0;           // big-spread alert in Fahrenheit degrees, 0 = off
    FixedText<45> Caption;            // caption of the graph being prepared

    bool operator==(const SettingsRecord&) const = default;
};

// Element 0 is the live Settings, element 1 its scratch copy SettingsBackup: an
// operation that edits Settings provisionally copies element 0 into 1 first and copies
// fields (or the whole record) back at its end.
extern SettingsRecord SettingsTable[2];
inline SettingsRecord& Settings = SettingsTable[0];
inline SettingsRecord& SettingsBackup = SettingsTable[1];

// The window of temperatures databases and graphs accept, degrees F (fixed).
extern int16_t ChartLowLimit;
extern int16_t ChartHighLimit;

// The lowest and highest temperature the data-entry screen accepts without an alert,
// degrees F; they follow DataInCelsius through ComputeEntryLimits.
extern int16_t EntryLowLimit;
extern int16_t EntryHighLimit;

// Sets the entry limits from DataInCelsius (-40..110 F, or -40..45 C as -40..113 F) and
// the chart limits to -40..110.
void ComputeEntryLimits();

// Both records zero (flags false, texts blank) and the limits as at start (for tests).
void ResetSettings();

}  // namespace zemro
