// COMMAND, the virtual PC's command processor, and the built-in programs it starts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// A built-in program: receives its command tail (what follows the name, as typed,
// leading blank included), returns its exit status.
using ProgramMain = std::function<int(const std::string& tail)>;

// Registers a program under its 8-character name (e.g. "ZM2D30"). The Z: drive then
// holds NAME.EXE for it, unless onProgramDrive is false (a program that only runs from
// its own program file, such as a distribution disk's SETUP.COM).
void RegisterProgram(std::string_view name, ProgramMain main, bool onProgramDrive = true);
bool ProgramRegistered(std::string_view name);

// The bytes of a program file that starts the built-in program `name`.
std::string ProgramFileContents(std::string_view name);

// Writes Z:'s contents (COMMAND.COM and every registered program file) into `hostFolder`
// and maps it as the read-only drive Z:, which is on the PATH.
int SetUpProgramDrive(const std::string& hostFolder);

// A sample-data archive: a program file which, when run, unpacks its entries into the
// current directory. MakeArchive builds its bytes from (8.3 name, contents) entries.
struct ArchiveEntry {
    std::string name;
    std::string bytes;
};
std::string MakeArchive(const std::vector<ArchiveEntry>& entries);

// Runs one command line as COMMAND /C would; an empty line starts the interactive prompt
// on the text screen, left with EXIT. Returns the last program's exit status.
int Shell(std::string_view commandLine);

}  // namespace pc
