// Localities: the codes that begin the names of the data files in DataDirectory.
#pragma once

#include <string>
#include <vector>

namespace zemro {

// The locality codes found by the last FindLocalities, sorted and unique.
extern std::vector<std::string> LocalityList;

// True for a valid code: four characters, capitals A-Z and digits, the first not a digit.
bool ValidLocalityCode(const std::string& code);

// Builds LocalityList from the data files. At start-up (not interactive) it then checks
// the current Locality and sets CurrentLocalityText.
void FindLocalities(bool interactive);

}  // namespace zemro
