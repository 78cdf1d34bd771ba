// zemro-import --build: a new built-up database of the locality from the years just
// imported, the newest as the current year, built and written by core's database build
// with the options of new graphs; no screen is involved.
#pragma once

#include <string>
#include <vector>

#include "hostcmd/graph_lines.h"

namespace zemro::hostcmd {

// The drives and DataDirectory must be set (OpenDataDirectory) and RunFlag must stand.
// `years` in any order; those outside 1795..2050, which a database cannot list, are left
// out, and at most the newest 134 are taken (the current year and 133 basis years). With
// the preferences file USERPREF.ZMS in `programDirectory` its options, palette, caption
// and credit line are the new database's, as for a graph built in the program; the
// `lines` given replace that caption and credit line. True with the database's name and
// `years` cut to those built from, newest first (the first the current year); false
// with `error`.
bool BuildDatabaseFromImport(const std::string& code, std::vector<int>& years,
                             const std::string& programDirectory, const GraphLines& lines,
                             std::string& name, std::string& error);

}  // namespace zemro::hostcmd
