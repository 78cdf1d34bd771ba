// COPY and TYPE with a device on either side: CON reads typed lines until the
// end-of-input mark (Ctrl+Z, or F6) and shows text on the console, NUL gives nothing and
// takes everything, PRN/LPT1/LPT2 print through the printer ports, AUX is never ready.
#include <string>

#include "pc/dos/command_internal.h"
#include "pc/dos/dos.h"
#include "pc/dos/printer_ports.h"
#include "pc/machine/text_screen.h"

namespace pc::command {
namespace {

constexpr char kEndOfInput = 26;

}  // namespace

int ReadDevice(CommandShell& shell, DosDevice device, std::string& bytes) {
    bytes.clear();
    switch (device) {
    case DosDevice::Null:
        return kDosOk;
    case DosDevice::Console:
        for (;;) {
            std::string line;
            // No further key can come: the input ends as if the mark had been typed.
            if (!shell.Ask("", line)) return kDosOk;
            const size_t mark = line.find(kEndOfInput);
            bytes += line.substr(0, mark);
            if (mark != std::string::npos) return kDosOk;
            bytes += "\r\n";
        }
    default:
        // Printers and the serial port give nothing to read.
        return kDeviceTimeout;
    }
}

int WriteDevice(DosDevice device, std::string_view bytes) {
    switch (device) {
    case DosDevice::Null:
        return kDosOk;
    case DosDevice::Console:
        Teletype(bytes);
        return kDosOk;
    case DosDevice::Printer1:
    case DosDevice::Printer2: {
        const int port = PrinterPortOf(device);
        if (const int error = OpenPrinter(port)) return error;
        const int error = PrinterWrite(port, bytes);
        const int closed = ClosePrinter(port);  // a sink of whole jobs prints them now
        if (closed != kDosOk) DiscardPrinterJob(port);
        return error != kDosOk ? error : closed;
    }
    default:
        return kDeviceTimeout;
    }
}

}  // namespace pc::command
