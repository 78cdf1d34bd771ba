// Daily station records as the importer reads them: the first byte picks the units and
// whether columns are named, the rest is the file (.dly, GHCN CSV, a header CSV, any
// CSV, each perhaps gzip-compressed).
#include <fstream>
#include <sstream>

#include "fuzz_drive.h"
#include "hostcmd/daily_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    using namespace zemro::hostcmd;
    zemro::fuzz::Drive().Put("DAILY.CSV", data + 1, size - 1);
    ReadOptions options;
    options.units = data[0] & 1   ? std::optional(zemro::TemperatureUnit::Celsius)
                    : data[0] & 2 ? std::optional(zemro::TemperatureUnit::Fahrenheit)
                                  : std::nullopt;
    if (data[0] & 4) options.columns = ColumnChoice{"1", "3", "4"};
    if (data[0] & 8) options.columns = ColumnChoice{"date", "tmin", "tmax"};
    DailyRecords records;
    FileReport report;
    std::ostringstream warnings;
    std::string error;
    ReadDailyFile(zemro::fuzz::Drive().HostPath("DAILY.CSV"), options, records, report, warnings,
                  error);
    return 0;
}
