// Program-wide values every module reads: the run flag, the two directories, the display
// capability flags and the current-locality text.
#pragma once

#include <cstdint>
#include <string>

namespace zemro {

// -1 while the run goes on. Withdrawal (Esc), a drive the user gives up on or a fatal
// condition clears it; every caller tests it after each call and unwinds to its menu.
extern int16_t RunFlag;

// The directory current at start, always ending in a backslash once the initialization
// file has been read (e.g. "C:\ZEMRO\"). Holds the program's own files.
extern std::string ProgramDirectory;

// The directory of annual files and built-up databases, as stored in the initialization
// file (with its trailing backslash). Data file names are DataDirectory + name.
extern std::string DataDirectory;

// True (-1) when 640x350 16-colour graphics could be set.
extern int16_t EgaAvailable;

// True (-1) when no graphics mode at all could be set, or for the document-only run.
extern int16_t Monochrome;

// The current locality code the menus show; after the start-up check it may also be "?"
// (the current code has no files while exactly one other locality exists) or empty (no
// locality exists).
extern std::string CurrentLocalityText;

// Back to the values of a fresh start (for tests).
void ResetSharedState();

}  // namespace zemro
