/*
 * Takes the file name off an annual file's path and makes its year current.
 */
#include "lpt/year_values.h"

#include <cctype>

#include "core/calendar.h"
#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/temperature.h"
#include "pc/machine/cp437.h"

namespace zemro {

std::string FileNameOfPath(std::string_view path) {
    // A path of twelve characters or fewer comes back whole.
    return std::string(path.size() > 12 ? path.substr(path.size() - 12) : path);
}

int16_t TakeYearOfAnnualFile(std::string_view fileName) {
    // Set before SetYearCalendar, which takes no argument.
    WorkingYear = static_cast<int16_t>(ParseAnnualYear(fileName).value_or(0));
    SetYearCalendar();
    return WorkingYear;
}

}  // namespace zemro
