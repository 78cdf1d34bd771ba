// The names of a locality's data files: annual files <code><year>.ZMS and built-up
// databases <code><nn>ZM.DBS in DataDirectory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemro {

// True for code + four digits + ".ZMS".
bool IsAnnualFileName(std::string_view name, std::string_view code);

// True for code + two digits + "ZM.DBS".
bool IsDatabaseFileName(std::string_view name, std::string_view code);

// The locality's annual files or databases in DataDirectory, sorted by name. Files whose
// names only match the wildcard (MNOQABCD.ZMS) are not the locality's and are left out.
std::vector<std::string> AnnualFileNames(std::string_view code);
std::vector<std::string> DatabaseFileNames(std::string_view code);

}  // namespace zemro
