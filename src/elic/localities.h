// Localities: the codes that begin the names of the data files in DataDirectory.
#pragma once

#include <string>
#include <vector>

namespace zemro {

// The locality codes found by the last FindLocalities, sorted and unique.
extern std::vector<std::string> LocalityList;

// Builds LocalityList from the data files. Interactive, the user then picks the current
// Locality from it (ChooseLocality); at start-up it only checks the current Locality and
// sets CurrentLocalityText.
void FindLocalities(bool interactive);

// The user's pick of the current Locality from LocalityList: told when there is none or
// one, a list in columns otherwise. Esc in the list changes nothing (RunFlag clear).
void ChooseLocality();

}  // namespace zemro
