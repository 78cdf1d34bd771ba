#include <string>
#include <vector>

#include "core/settings.h"
#include "core/data_file_names.h"
#include "elic/pickers.h"

namespace zemro {

void NextDatabaseName(std::string_view code) {
    Settings.NewDatabaseFile = "";
    // Sorted by name, so the numbers come in ascending order.
    const std::vector<std::string> names = DatabaseFileNames(code);
    const int n = static_cast<int>(names.size());
    if (n >= 100) return;

    // The first number not taken: the first place f (from 0) whose file number is above f.
    int number = n;
    for (int f = 0; f < n; ++f) {
        if (ParseDatabaseNumber(names[static_cast<std::size_t>(f)]).value_or(0) > f) {
            number = f;
            break;
        }
    }
    Settings.NewDatabaseFile = DatabaseFileName(code, number);
}

}  // namespace zemro
