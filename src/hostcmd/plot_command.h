// zemro-plot: the histograph of a database as a PNG picture.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemro::hostcmd {

int PlotMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
             bool errIsTerminal = false);

}  // namespace zemro::hostcmd
