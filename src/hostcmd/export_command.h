// zemro-export: an annual file or a built-up database as CSV or JSON.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemro::hostcmd {

// The words after the program name; the table goes to `out` unless -o names a file.
int ExportMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
               bool errIsTerminal = false);

}  // namespace zemro::hostcmd
