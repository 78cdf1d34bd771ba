// The two views of the histograph: the full year, one pixel per day, and a quarter,
// four pixels per day.
#pragma once

namespace zemro {

// A view is the full year (kFullYear) or quarter 1..4 of QuarterTable.
inline constexpr int kFullYear = 0;

// The days of the current year a view shows, day numbers from 1 in layout order.
struct ViewDays {
    int first;
    int last;
};
ViewDays DaysOfView(int view);

// x of the k-th day (from 1) of the view.
int ViewDayX(int view, int k);

}  // namespace zemro
