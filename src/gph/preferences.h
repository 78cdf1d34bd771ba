// The options a new graph starts with, taken from the preferences file USERPREF.ZMS in
// ProgramDirectory (a built-up database of the reserved locality).
#pragma once

#include <cstdint>

namespace zemro {

// Prepares the options of a new graph. With a readable preferences file: its options
// block sets ColourScheme, Line65Off, DegreeDaysOff, HistoricalOff, CaptionOff,
// FootnoteOff, BasisOff and ColoursMenuItem, its two scale bits go to scaleF and scaleC,
// its palette becomes GraphPalette and, unless the user withdrew meanwhile, its caption
// and credit line become Caption and CreditLine. The reader's busy display goes on text
// row `row` + 5, which is blanked first.
//
// With no preferences file, or one too short or unreadable to hold a whole header
// (nothing of it is kept then): Caption and CreditLine from the defaults when
// copyDefaults, the Fahrenheit scale alone, the 65-degree line, degree-day texts and
// footnote shown, and the default graph palette.
//
// Either way, when the default units of Settings name a scale (ScaleFahrenheit,
// ScaleCelsius), those are the scales of the new graph. True when the options came from
// the preferences file, false for the defaults.
bool ApplyPreferences(int16_t& scaleF, int16_t& scaleC, int row, bool copyDefaults);

}  // namespace zemro
