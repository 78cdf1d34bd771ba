// DOS character devices: names that stand for a device in every directory, with or
// without an extension or a trailing colon ("PRN", "LPT1.TXT", "C:\DATA\CON", "NUL:").
// A device name never becomes a file: the file calls refuse it, and the command
// processor sends redirection, COPY and TYPE to the device itself.
#pragma once

#include <string>
#include <string_view>

namespace pc {

enum class DosDevice {
    None,
    Console,    // CON: the screen, and as a source the keyboard until Ctrl+Z
    Null,       // NUL: takes everything, gives nothing
    Printer1,   // PRN, LPT1
    Printer2,   // LPT2
    Auxiliary,  // AUX, COM1: no serial device is attached, so never ready
};

// The last component of a DOS path without drive, extension or trailing colon, in
// capitals: "PRN" for "C:\\DATA\\prn.txt" and for "PRN:".
std::string DeviceStem(std::string_view dosPath);

// The device a DOS path names by its last component, or None.
DosDevice DeviceNamed(std::string_view dosPath);

// The printer port (1 or 2) of a printer device, else 0.
int PrinterPortOf(DosDevice device);

}  // namespace pc
