// zemro-site: the localities of the data directory as a static web site.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zemro::site {

// The words after the program name. Each file left out is named on one line of `err`;
// the status is 0 when the whole site was written, 1 when a file was left out or
// something could not be written, 2 for a bad command line.
int SiteMain(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
             bool errIsTerminal = false);

}  // namespace zemro::site
