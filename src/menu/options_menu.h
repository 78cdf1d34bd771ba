// The options menu (item 8 of the main menu): the program-wide parameters kept in
// Settings. Every change takes effect at once; the exit routine writes them to the
// initialization file, and the sample graph's save writes the preferences file.
#pragma once

#include "core/temperature.h"
#include "util/menu_engine.h"

namespace zemro {

const MenuDefinition& OptionsMenuDefinition();

// Runs the options menu until "Main menu." or Esc.
void OptionsMenu();

// The two parameter grids.
enum class ParameterScreen { Units, Printer };

// The grid of choices for the units or the printer: arrows choose, Enter saves, Esc
// leaves (asking whether to save when something changed). A saved change says "CHANGES
// NOTED"; a units change also recomputes the entry limits.
void SelectParameters(ParameterScreen which);

// The big-spread alert amount, typed in the data units and kept in Fahrenheit degrees.
void SetRangeAlert();

// Whether the amount is accepted in the given units: 0 (off), 9..40 in both, 5..8 in
// degrees C only, 41..72 in degrees F only.
bool RangeAlertFits(int value, TemperatureUnit unit);

}  // namespace zemro
