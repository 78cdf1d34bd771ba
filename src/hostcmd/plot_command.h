// zemro-plot: the histograph of a database as the graph screen's PNG picture or as an
// SVG or PDF drawing.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemro::hostcmd {

int PlotMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
             bool errIsTerminal = false);

}  // namespace zemro::hostcmd
