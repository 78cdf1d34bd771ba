#include <string>
#include <vector>

#include "core/settings.h"
#include "elic/data_file_names.h"
#include "elic/pickers.h"

namespace zemro {

namespace {

int DatabaseNumber(const std::string& name) { return std::stoi(name.substr(4, 2)); }

}  // namespace

void NextDatabaseName(std::string_view code) {
    Settings.NewDatabaseFile = "";
    // Sorted by name, so the numbers come in ascending order.
    const std::vector<std::string> names = DatabaseFileNames(code);
    const int n = static_cast<int>(names.size());
    if (n >= 100) return;

    // The first number not taken: the first place f (from 0) whose file number is above f.
    int number = n;
    for (int f = 0; f < n; ++f) {
        if (DatabaseNumber(names[static_cast<std::size_t>(f)]) > f) {
            number = f;
            break;
        }
    }
    const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
    Settings.NewDatabaseFile = std::string(code) + digits + "ZM.DBS";
}

}  // namespace zemro
