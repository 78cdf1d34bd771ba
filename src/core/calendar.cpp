#include "core/calendar.h"

#include <cctype>

namespace zemro {

int16_t WorkingYear = 0;
int16_t YearLength = 365;

int16_t YearLengthOf(int year) {
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return leap ? 366 : 365;
}

int16_t SetYearCalendar() {
    const int y = WorkingYear;
    YearLength = YearLengthOf(y);
    // Integer division truncates toward zero, as the formula was written for; the
    // remainder is kept in 0..6 even for years the formula is not meant for.
    const int sum = (y - 1201) / 400 + (y - 1581) / 4 + y - (y - 1501) / 100 - 1577;
    return static_cast<int16_t>((sum % 7 + 7) % 7 + 1);
}

int16_t DaysInMonth(int month) {
    if (month < 1 || month > 12) return 0;
    const int16_t days = MonthTable[month].days;
    return days == 28 && YearLength == 366 ? 29 : days;
}

int16_t DaySlot(int day, int yearLength) {
    if (yearLength != 366 || day < 60) return static_cast<int16_t>(day);
    return day == 60 ? kLeapDaySlot : static_cast<int16_t>(day - 1);
}

int FirstDayOfMonth(int month) {
    int day = 1;
    for (int m = 1; m < month; ++m) day += DaysInMonth(m);
    return day;
}

std::string MonthCapitals(int month) {
    std::string name(MonthTable[month].name);
    name.erase(name.find_last_not_of(' ') + 1);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string MonthAbbreviation(int month) { return MonthCapitals(month).substr(0, 3); }

}  // namespace zemro
