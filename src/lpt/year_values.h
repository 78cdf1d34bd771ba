// What the year printout and the year's text file share: the file's name and year, the
// unit words, and the values as shown in the user's data units.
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

// "Celsius" or "Fahrenheit", and "°C" or "°F" (CP437), after DataInCelsius.
std::string UnitWord();
std::string UnitSign();

// "JANUARY" and "JAN" for month 1.
std::string MonthCapitals(int month);
std::string MonthAbbreviation(int month);

// The day of the year of the month's first day in the working year.
int FirstDayOfMonth(int month);

}  // namespace zemro
