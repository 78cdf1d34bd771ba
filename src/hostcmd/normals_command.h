// zemro-import --normals: a database built from a file of published daily normals.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemro::hostcmd {

// The usage lines of --normals, part of zemro-import's usage.
extern const char* const kNormalsUsage;

// The words after the program name, --normals among them. The summary goes to `out`;
// bad rows and errors to `err`. An exit status of the host tools.
int ImportNormalsMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace zemro::hostcmd
