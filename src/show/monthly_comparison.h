// The monthly comparison over years: the same month of every ticked annual file side by
// side (extremes, averages, degree-days), on the screen and as a twelve-month printout.
#pragma once

namespace zemro {

// Reads the annual files ticked in PickerList into ComparisonTable, then runs the
// comparison screen until Esc. Esc while reading ends it at once with RunFlag set again.
// An annual file of the wrong length is named on the screen and left out.
void CompareMonths();

// Prints the twelve months of ComparisonTable after asking, in the data units of
// Settings, with the messages on rows 23 and 24.
void PrintComparison();

}  // namespace zemro
