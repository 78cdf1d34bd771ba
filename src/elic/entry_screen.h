// The data-entry screen: one month of a year's daily lows and highs as a calendar page,
// with checks on every value, a running monthly summary and saving on request.
#pragma once

#include <string_view>

namespace zemro {

// Runs the screen on one file: an annual file of the working year (WorkingYear), or, when
// the path ends in "BA$E.RAW", the scratch file of normal temperatures (assembling mode:
// 365 days without weekdays or a year). The file stays open while the screen shows it.
// On leaving an annual file, Settings.LastAnnualFile gets its name. In assembling mode
// RunFlag is cleared on entry and set again only by a save.
void EntryScreen(std::string_view path);

}  // namespace zemro
