// Parallel printer ports LPT1 and LPT2, each bound to a host sink.
//
// A sink is "file:PATH" (a spool file, appended to), "pipe:COMMAND" (bytes go to the
// standard input of the command, run by /bin/sh, e.g. "lp -o raw"), "device:PATH" (a
// device file), "none" (the printer is never ready) or "fail:N" (the Nth write after the
// port is opened fails, once: the tests' fault injector). "fail:N:SINK" injects the same
// fault in front of a file, pipe or device sink, which receives every good write.
#pragma once

#include <string>
#include <string_view>

#include "dos.h"

namespace pc {

// Binds port 1 or 2 to a sink; false with a message when the text is not a sink.
bool SetPrinterSink(int port, std::string_view sink, std::string& error);
std::string PrinterSink(int port);

// Opens the port for raw output: bytes pass unchanged. kDosOk (also for "none" and
// "fail:N": opening a port never failed on the PC), or kDeviceIoError when the file,
// device or command cannot be opened. kBadFileNumber for a port other than 1 or 2.
int OpenPrinter(int port);

// Writes bytes. A failed write returns 24 ("Device Timeout": sink "none"), 25 ("Device
// fault") or 27 ("Out of paper") and writes nothing, so the caller may retry the whole
// string. kBadFileNumber when the port is not open.
int PrinterWrite(int port, std::string_view bytes);

void ClosePrinter(int port);

// Closes both ports and binds them to "none" (for tests).
void ResetPrinters();

}  // namespace pc
