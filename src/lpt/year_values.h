// What the year printout and the year's text file share: the file's name and its year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemro {

// The annual file's name: the last twelve characters of its path (MNOQ1992.ZMS).
std::string FileNameOfPath(std::string_view path);

// Makes the year of the annual file's name the working year (0 for a name that is not
// an annual file's), sets YearLength and returns the year.
int16_t TakeYearOfAnnualFile(std::string_view fileName);

}  // namespace zemro
