// The year the printout and text-file tests work on: 1992 for locality MNOQ (a leap
// year beginning on a Wednesday), as the data-entry screen would hand it over.
//
//   January   low 20 + day, high 50 + day; January 5 has no high. Summary: lows 36.0,
//             highs 65.5, 812 heating and 0 cooling degree-days.
//   February  low day - 10, high 100 + day (29 days). Summary: 4.5 and 114.5, no
//             degree-days.
//   April     only April 1 has a low (40). Summary: low 40.0, no high, 25 heating.
//   the rest  no temperatures at all.
#pragma once

#include <cstdint>

#include "core/calendar.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "lpt/year_printout.h"

namespace zemro::lpt_test {

inline constexpr const char* kAnnualPath = "C:\\MNOQ1992.ZMS";

struct FixtureYear {
    EntryDayTable days{};
    MonthSummaryTable summary{};
};

inline FixtureYear MakeFixtureYear() {
    FixtureYear year;
    int weekday = 4;  // January 1, 1992 was a Wednesday
    int d = 1;
    const int lengths[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        for (int dom = 1; dom <= lengths[month]; ++dom, ++d) {
            EntryDay& day = year.days[d];
            day.Month = static_cast<int16_t>(month);
            day.DayOfMonth = static_cast<int16_t>(dom);
            day.Weekday = static_cast<int16_t>(weekday);
            weekday = weekday % 7 + 1;
            day.Low = NonTemperature;
            day.High = NonTemperature;
            if (month == 1) {
                day.Low = static_cast<int16_t>(20 + dom);
                day.High = dom == 5 ? NonTemperature : static_cast<int16_t>(50 + dom);
            } else if (month == 2) {
                day.Low = static_cast<int16_t>(dom - 10);
                day.High = static_cast<int16_t>(100 + dom);
            } else if (month == 4 && dom == 1) {
                day.Low = 40;
            }
        }
    }
    year.summary[1] = {812, 0, 65.5f, 36.0f};
    year.summary[2] = {0, 0, 114.5f, 4.5f};
    year.summary[4] = {25, 0, -99.0f, 40.0f};
    return year;
}

// The settings of the fixture's locality.
inline void FixtureSettings() {
    Settings.Locality = "MNOQ";
    Settings.Caption = "Readings at the old mill";
    Settings.CreditLine = "Kept by the test suite";
}

}  // namespace zemro::lpt_test
