// The output of a host tool: standard output, or a host file written whole through a
// temporary file beside it and a rename, so a failure never leaves half a file.
#pragma once

#include <ostream>
#include <string>

namespace zemro::hostcmd {

// Writes `text` to `path`, or to `out` when path is empty or "-". False with `error`.
bool WriteOutput(const std::string& path, const std::string& text, std::ostream& out, std::string& error);

}  // namespace zemro::hostcmd
