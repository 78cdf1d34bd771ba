/*
 * Reduces the last component of a DOS path to a bare upper-case stem and looks that up in a fixed
 * table, where several names may share one device. A device is then turned into its printer port,
 * with 0 doubling as "not a printer" so that callers can test the result directly.
 */
#include "pc/dos/dos_devices.h"

#include <cctype>
#include <string>

namespace pc {
namespace {

struct DeviceName {
    std::string_view name;
    DosDevice device;
};
constexpr DeviceName kDevices[] = {
    {"CON", DosDevice::Console},    {"NUL", DosDevice::Null},      {"PRN", DosDevice::Printer1},
    {"LPT1", DosDevice::Printer1},  {"LPT2", DosDevice::Printer2}, {"AUX", DosDevice::Auxiliary},
    {"COM1", DosDevice::Auxiliary},
};

}  // namespace

std::string DeviceStem(std::string_view dosPath) {
    const size_t slash = dosPath.find_last_of("\\/");
    std::string_view last = slash == std::string_view::npos ? dosPath : dosPath.substr(slash + 1);
    // "A:PRN" names the device too; "PRN:" is the device with its colon.
    if (slash == std::string_view::npos && last.size() >= 2 && last[1] == ':')
        last.remove_prefix(2);
    // The test for empty matters: "A:" has just lost both its characters as a drive prefix.
    if (!last.empty() && last.back() == ':') last.remove_suffix(1);
    // Cuts at the first dot, so "lpt1.a.b" gives "LPT1"; without a dot, find returns npos and the
    // whole name stays.
    std::string stem(last.substr(0, last.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return stem;
}

DosDevice DeviceNamed(std::string_view dosPath) {
    const std::string stem = DeviceStem(dosPath);
    for (const DeviceName& entry : kDevices)
        if (stem == entry.name) return entry.device;
    return DosDevice::None;
}

int PrinterPortOf(DosDevice device) {
    switch (device) {
        case DosDevice::Printer1: return 1;
        case DosDevice::Printer2: return 2;
        default: return 0;
    }
}

}  // namespace pc
