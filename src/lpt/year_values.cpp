#include "lpt/year_values.h"

#include <cctype>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "pc/cp437.h"

namespace zemro {

std::string AnnualFileName(std::string_view path) {
    return std::string(path.size() > 12 ? path.substr(path.size() - 12) : path);
}

int16_t TakeYearOfAnnualFile(std::string_view fileName) {
    int year = 0;
    for (std::size_t i = 4; i < fileName.size() && i < 8 && std::isdigit(static_cast<unsigned char>(fileName[i])); ++i)
        year = year * 10 + (fileName[i] - '0');
    WorkingYear = static_cast<int16_t>(year);
    SetYearCalendar();
    return WorkingYear;
}

std::string UnitWord() { return Settings.DataInCelsius ? "Celsius" : "Fahrenheit"; }

std::string UnitSign() { return pc::Utf8ToCp437(Settings.DataInCelsius ? "°C" : "°F"); }

std::string MonthCapitals(int month) {
    std::string name(MonthTable[month].name);
    name.erase(name.find_last_not_of(' ') + 1);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string MonthAbbreviation(int month) { return MonthCapitals(month).substr(0, 3); }

int FirstDayOfMonth(int month) {
    int day = 1;
    for (int m = 1; m < month; ++m) day += DaysInMonth(m);
    return day;
}

}  // namespace zemro
