// The answers of setup's drive and directory dialog.
#pragma once

#include <string>

namespace zemro {

// A directory is a drive letter, ":\" and an optional name of up to 8 characters:
// "C:\ZEMRO", or a drive's root "A:\".
struct SetupAnswers {
    char programDrive = 0;
    std::string programDirectory;
    char dataDrive = 0;
    std::string dataDirectory;
};

// Program and data files in C:\ZEMRO: the answers of the launcher's first run.
SetupAnswers DefaultAnswers();

// The directory with a trailing backslash ("C:\ZEMRO\", "A:\").
std::string WithBackslash(const std::string& directory);

// True when program and data files share one floppy drive (A or B), whose disk then
// loses the room-list files to make room for the data.
bool SharedFloppy(const SetupAnswers& answers);

}  // namespace zemro
