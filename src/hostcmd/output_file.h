// The output of a host tool: standard output, or a host file replaced whole (pc's host
// file replacement), so a failure or a kill never leaves half a file.
#pragma once

#include <ostream>
#include <string>

namespace zemro::hostcmd {

// Writes `text` to `path`, or to `out` when path is empty or "-". False with `error`.
bool WriteOutput(const std::string& path, const std::string& text, std::ostream& out,
                 std::string& error);

}  // namespace zemro::hostcmd
