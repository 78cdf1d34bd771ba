// zemro-import --normals: the next free database of a locality from a year of published
// normal lows and highs, built and written as the normals screen ("Create a built-up
// database.") builds it from the same values typed in: each day's normals within the
// chart limits summed once, the smoothing levels (slot 366 the mean of February 28 and
// March 1), the options of new graphs from the preferences file, the default caption and
// credit line, and the range of years the normals stand for.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "hostcmd/graph_lines.h"
#include "hostcmd/normals_file.h"

namespace zemro::hostcmd {

// The drives, DataDirectory and Settings must be set (OpenDataDirectory). `years`
// newest first; the preferences file is sought in `programDirectory`; `lines` given
// replace the default caption and credit line. True with the database's name; false
// with `error`.
bool WriteNormalsDatabase(const std::string& code, const NormalsTable& normals,
                          std::span<const int16_t> years, const std::string& programDirectory,
                          const GraphLines& lines, std::string& name, std::string& error);

}  // namespace zemro::hostcmd
