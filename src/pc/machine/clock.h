// Time of day and date of the virtual PC.
//
// The clock is real in the window and terminal front ends and virtual under the
// headless front end: there time moves only while the program waits, and then at once.
#pragma once

#include <cstdint>

namespace pc {

struct Date {
    int year = 1980;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// Seconds since midnight, single precision, as the era's TIMER function gave it.
float Timer();

// Today's date; it advances when the time of day passes midnight.
Date Today();

// Sets the date and time of day the clock starts from (host options --date and --time).
void SetClockStart(const Date& date, double secondsSinceMidnight);

// Seconds the machine has run, from the front end's clock (real or virtual).
double Uptime();

// Waits the given number of seconds. Keys typed meanwhile go into the type-ahead buffer.
// Never spins a core: the time is spent in the front end's event pump.
void Delay(double seconds);

}  // namespace pc
