// The clock: uptime from the front end (or a virtual counter), time of day and date.
//
// The time of day is kept as a start point (a day number and seconds into that day)
// plus the machine's uptime, so midnight and the calendar follow from plain arithmetic.
#include "pc/machine/clock.h"

#include <cmath>
#include <ctime>

#include "pc/machine/clock_internal.h"
#include "pc/machine/wait.h"

namespace pc {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// Uptime of a machine without a front end; only Idle moves it.
double g_virtualSeconds = 0;

bool g_startSet = false;
long g_startDay = 0;        // days since 1970-01-01
double g_startSeconds = 0;  // seconds into that day at uptime 0

// Days since 1970-01-01 of a proleptic Gregorian date. Days and months out of range
// count on (Feb 30 is Mar 1 or 2), so any date gives a day number.
long DaysFromCivil(long year, long month, long day) {
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    if (month <= 0) {
        month += 12;
        --year;
    }
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

Date CivilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long mp = (5 * dayOfYear + 2) / 153;
    Date date;
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2));
    return date;
}

void SetStart(long day, double seconds) {
    const double wholeDays = std::floor(seconds / kSecondsPerDay);
    g_startDay = day + static_cast<long>(wholeDays);
    g_startSeconds = seconds - wholeDays * kSecondsPerDay;
    g_startSet = true;
}

// Without SetClockStart the clock shows the host's local date and time, taken when the
// clock is first read and counted back to uptime 0.
void EnsureStart() {
    if (g_startSet) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const double seconds =
        local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
    SetStart(DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
             seconds - Uptime());
}

// Seconds since the start day's midnight.
double SecondsSinceStartMidnight() {
    EnsureStart();
    return g_startSeconds + Uptime();
}

}  // namespace

double Uptime() {
    FrontEnd* frontEnd = CurrentFrontEnd();
    return frontEnd ? frontEnd->Seconds() : g_virtualSeconds;
}

void SetClockStart(const Date& date, double secondsSinceMidnight) {
    if (!std::isfinite(secondsSinceMidnight)) secondsSinceMidnight = 0;
    SetStart(DaysFromCivil(date.year, date.month, date.day), secondsSinceMidnight);
}

float Timer() {
    const double total = SecondsSinceStartMidnight();
    const double ofDay = total - std::floor(total / kSecondsPerDay) * kSecondsPerDay;
    // Rounding to single precision must not reach 86400 before the date moves on.
    const float timer = static_cast<float>(ofDay);
    return timer < 86400.0f ? timer : std::nextafter(86400.0f, 0.0f);
}

Date Today() {
    const double total = SecondsSinceStartMidnight();
    return CivilFromDays(g_startDay + static_cast<long>(std::floor(total / kSecondsPerDay)));
}

void Delay(double seconds) {
    if (!(seconds > 0)) return;  // also NaN
    const double target = Uptime() + seconds;
    // The last few nanoseconds are rounding, not time worth waiting for.
    for (double left = seconds; left > 1e-9; left = target - Uptime()) Idle(left);
}

namespace detail {

void AdvanceVirtualClock(double seconds) {
    if (seconds > 0) g_virtualSeconds += seconds;
}

}  // namespace detail
}  // namespace pc
