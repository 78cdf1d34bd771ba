// Creating a new, empty annual file where the user asked for one.
#pragma once

#include <string>

namespace zemro {

// CreateAnnualFile for the working year, showing "Creating file " + path + "." centred on
// row in MessageColour meanwhile. When the file cannot
// be written (a full or read-only disk), says so on row and the row below, waits for a
// key and clears RunFlag. True when the file is there (an existing one is left alone).
bool CreateAnnualFileOrReport(int row, const std::string& path);

}  // namespace zemro
