// Parallel printer ports LPT1 and LPT2, each bound to a host sink.
//
// A sink is "file:PATH" (a spool file, appended to), "pipe:COMMAND" (bytes go to the
// standard input of the command, run by /bin/sh, e.g. "lp -o raw"), "device:PATH" (a
// device file), "none" (the printer is never ready) or "fail:N" (the Nth write after the
// port is opened fails, once: the tests' fault injector). "fail:N:SINK" injects the same
// fault in front of a file, pipe, device, pdf or cups sink, which receives every good
// write.
//
// Two sinks take whole print jobs, from the port's opening to its closing, and print
// them through the printer emulator as PDF: "pdf:PATH" writes each job to a file, PATH
// with "%n" for the job number, or else the later jobs as PATH with "-2", "-3", ...
// before the extension; "cups" and "cups:QUEUE" hand the PDF to lp (the default queue,
// or QUEUE). The paper is US Letter unless set to A4.
#pragma once

#include <string>
#include <string_view>

#include "pc/dos/dos.h"
#include "pc/dos/printer_ports.h"
#include "pc/host/paper.h"

namespace pc {

// Binds port 1 or 2 to a sink; false with a message when the text is not a sink. The
// first binding attaches these ports to DOS (AttachPrinterPorts).
bool SetPrinterSink(int port, std::string_view sink, std::string& error);
std::string PrinterSink(int port);

// The paper of the pdf: and cups: sinks (US Letter to begin with).
void SetPrinterPaper(Paper paper);

// Closes both ports, throwing away their jobs, binds them to "none" and sets the paper
// back to US Letter (for tests).
void ResetPrinters();

}  // namespace pc
