#include "lpt/year_values.h"

#include <cctype>

#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "pc/cp437.h"

namespace zemro {

std::string FileNameOfPath(std::string_view path) {
    return std::string(path.size() > 12 ? path.substr(path.size() - 12) : path);
}

int16_t TakeYearOfAnnualFile(std::string_view fileName) {
    WorkingYear = static_cast<int16_t>(ParseAnnualYear(fileName).value_or(0));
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
