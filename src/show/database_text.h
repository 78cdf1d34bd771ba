// A built-up database as text: viewed on the screen, printed on seventeen pages, or
// written to a text file of about 45K beside it. Each works on the current database
// (FileNameText, e.g. MNOQ00ZM.DBS), loads it with LoadDayTable and leaves the screen
// for the caller to redraw. When loading is withdrawn RunFlag is set again.
#pragma once

#include <string>

namespace zemro {

// The view of 88 boxes of 17 days, four sections of 22, with the years beside them.
void ViewDatabase();

// The seventeen-page printout. RunFlag is left 0 when the printer could not be reached
// or the user withdrew after a printer fault.
void PrintDatabase();

// The text file: the database's name with the last letter of its extension "F" (degrees
// F) or "C" (degrees C), in DataDirectory.
void FileDatabase();

// MNOQ00ZM.DBS gives MNOQ00ZM.DBF, or MNOQ00ZM.DBC when the data unit is Celsius.
std::string DatabaseTextFileName(const std::string& databaseName);

}  // namespace zemro
