// zemro-import: daily station records into the annual files of a locality.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "hostcmd/command_line.h"

namespace zemro::hostcmd {

// Exit statuses of the host tools.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // unreadable or unknown input, a failed write
inline constexpr int kExitUsage = 2;

// The locality of --code, in capitals; false with `problem` when it is missing or no
// locality code. `what` names what is for the locality ("the records").
bool LocalityCodeOption(const CommandLine& line, const char* what, std::string& code,
                        std::string& problem);

// "a, b, c": names for the summary.
std::string JoinedNames(const std::vector<std::string>& names);

// The words after the program name. The summary goes to `out`; malformed lines, errors
// and the progress bar to `err` (the bar only when `err` is a terminal).
int ImportMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
               bool errIsTerminal = false);

}  // namespace zemro::hostcmd
