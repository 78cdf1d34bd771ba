#include "gph/graph_view.h"

#include "core/calendar.h"
#include "gph/graph_model.h"
#include "gph/quarter_table.h"

namespace zemro {

namespace {

bool QuarterView(int view) { return view >= 1 && view <= 4; }

}  // namespace

ViewDays DaysOfView(int view) {
    if (!QuarterView(view)) return {1, YearLength};
    const QuarterRecord& quarter = QuarterTable[view - 1];
    // Never a day outside the working year, whatever the table holds.
    return {quarter.firstDay < 1 ? 1 : quarter.firstDay,
            quarter.lastDay > YearLength ? YearLength : quarter.lastDay};
}

int ViewDayX(int view, int k) { return QuarterView(view) ? QuarterX(k) : FullYearX(k); }

}  // namespace zemro
