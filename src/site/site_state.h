// What the last run of zemro-site made, kept in the site's folder (.zemro-site) so that
// the next run rebuilds only what changed and removes what is no longer made: for each
// locality the fingerprint of its input files, its row of the index, the files it left
// out and the files of its folder. The state is read as untrusted text: a line that is
// not understood, or a path that could leave the locality's folder, is dropped, and a
// state that cannot be read at all makes the next run rebuild everything.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "site/site_inputs.h"

namespace zemro::site {

inline constexpr const char* kStateFileName = ".zemro-site";

struct LocalityState {
    std::string fingerprint;
    std::string indexRow;
    std::vector<LeftOut> leftOut;
    std::vector<std::string> files;  // CODE/NAME
};

struct SiteState {
    std::map<std::string, LocalityState> localities;
};

SiteState ParseSiteState(const std::string& text);
std::string SiteStateText(const SiteState& state);

// A fingerprint of a locality's files (names, sizes, modification times) and of what
// else decides its pages (`settings`: units, cutoff, the page format).
std::string Fingerprint(const LocalityListing& listing, const std::string& settings);

// True for a path the state may name: CODE/NAME with the locality's code and a plain
// file name (letters, digits, '.', '-', '_'; not beginning with '.').
bool SafeSitePath(const std::string& code, const std::string& path);

}  // namespace zemro::site
