// zemro-import: daily station records into the annual files of a locality.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemro::hostcmd {

// Exit statuses of the host tools.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // unreadable or unknown input, a failed write
inline constexpr int kExitUsage = 2;

// The words after the program name. The summary goes to `out`; malformed lines, errors
// and the progress bar to `err` (the bar only when `err` is a terminal).
int ImportMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
               bool errIsTerminal = false);

}  // namespace zemro::hostcmd
