#include "gph/quarter_table.h"

#include "core/calendar.h"

namespace zemro {

QuarterRecord QuarterTable[4];

namespace {

// Per quarter of a common year: last day, offsets of the second and third month, the
// three month names and the next quarter's label.
struct QuarterData {
    int16_t lastDay;
    int16_t secondMonthAt;
    int16_t thirdMonthAt;
    std::string_view months[3];
    std::string_view next;
};
constexpr QuarterData kQuarters[4] = {
    {90, 31, 59, {"Jan", "Feb", "Mar"}, "2nd"},
    {181, 30, 61, {"Apr", "May", "Jun"}, "3rd"},
    {273, 31, 62, {"Jul", "Aug", "Sep"}, "4th"},
    {365, 31, 61, {"Oct", "Nov", "Dec"}, "1st"},
};

}  // namespace

void LoadQuarterTable() {
    const bool leap = YearLength == 366;
    int16_t firstDay = 1;
    for (int q = 0; q < 4; ++q) {
        const QuarterData& data = kQuarters[q];
        QuarterRecord& quarter = QuarterTable[q];
        quarter = {};
        quarter.firstDay = firstDay;
        quarter.lastDay = static_cast<int16_t>(data.lastDay + (leap ? 1 : 0));
        quarter.secondMonthAt = data.secondMonthAt;
        quarter.thirdMonthAt = static_cast<int16_t>(data.thirdMonthAt + (leap && q == 0 ? 1 : 0));
        for (int m = 0; m < 3; ++m) quarter.months[m] = data.months[m];
        quarter.next = data.next;
        firstDay = static_cast<int16_t>(quarter.lastDay + 1);
    }
}

}  // namespace zemro
