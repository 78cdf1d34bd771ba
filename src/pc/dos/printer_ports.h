// The printer ports LPT1 and LPT2 as the programs and the command processor use them.
// The host binds each port to a sink (pc/host/printer.h) and attaches its ports here;
// until then both ports are printers that are never ready, as if bound to "none".
#pragma once

#include <string_view>

namespace pc {

// Opens the port for raw output: bytes pass unchanged. kDosOk (also for "none" and
// "fail:N": opening a port never failed on the PC), or kDeviceIoError when the file,
// device or command cannot be opened. kBadFileNumber for a port other than 1 or 2.
int OpenPrinter(int port);

// Writes bytes. A failed write returns 24 ("Device Timeout": sink "none"), 25 ("Device
// fault") or 27 ("Out of paper") and writes nothing, so the caller may retry the whole
// string. kBadFileNumber when the port is not open.
int PrinterWrite(int port, std::string_view bytes);

// Ends the print job. For the pdf: and cups: sinks the job is written or handed to lp
// now; when that fails the result is 25 ("Device fault") and the port stays open with
// the job kept, so that ClosePrinter may try again or DiscardPrinterJob give it up.
// Otherwise kDosOk (kBadFileNumber for a port other than 1 or 2).
int ClosePrinter(int port);

// Closes the port, throwing away a job not yet delivered.
void DiscardPrinterJob(int port);

// What carries the ports' bytes to the host: the four calls above, each for port 1 or 2.
class PrinterPorts {
public:
    virtual ~PrinterPorts() = default;
    virtual int Open(int port) = 0;
    virtual int Write(int port, std::string_view bytes) = 0;
    virtual int Close(int port) = 0;
    virtual void Discard(int port) = 0;
};

// Attaches the host's ports (not owned); nullptr gives back ports that are never ready.
void AttachPrinterPorts(PrinterPorts* ports);

}  // namespace pc
