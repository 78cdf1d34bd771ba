// The options a new graph or database starts with, taken from the preferences file (a
// built-up database of the reserved locality) or, without one, from the defaults.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/database_file.h"

namespace zemro {

// How the reading of the preferences file is shown: begin once the file is open at its
// header, step at each reading step. Either may be left empty.
struct PreferencesReading {
    ProgressStep begin;
    ProgressStep step;
};

// With a readable preferences file at `path`: its options block sets ColourScheme,
// Line65Off, DegreeDaysOff, HistoricalOff, CaptionOff, FootnoteOff, BasisOff and
// ColoursMenuItem, its two scale bits go to scaleF and scaleC, its palette becomes
// GraphPalette and, unless the user withdrew meanwhile, its caption and credit line
// become Caption and CreditLine.
//
// With no preferences file, or one too short or unreadable to hold a whole header
// (nothing of it is kept then): Caption and CreditLine from the defaults when
// copyDefaults, the Fahrenheit scale alone, the 65-degree line, degree-day texts and
// footnote shown, and the default graph palette.
//
// Either way, when the default units of Settings name a scale (ScaleFahrenheit,
// ScaleCelsius), those are the scales of the new graph. True when the options came from
// the preferences file, false for the defaults.
bool ReadNewGraphOptions(std::string_view path, int16_t& scaleF, int16_t& scaleC, bool copyDefaults,
                         const PreferencesReading& shown = {});

}  // namespace zemro
