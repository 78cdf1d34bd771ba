// The printer channel every printout goes through: the port of Settings, the start-up
// sequences of the emulation and quality, the conversion of screen text into what the
// emulation prints, sending with the user's choice to retry or withdraw after a printer
// fault, and the closing reset.
//
// A channel is the number of the open parallel port (1 or 2); 0 means no channel. Bytes
// pass unchanged: every carriage return, line feed and form feed is the printout's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemro {

// ESC "@": puts the printer back to its power-on settings; the start-up sequence begins
// with it and the closing reset is it.
inline constexpr std::string_view kPrinterInitialise = "\x1b@";

// "PRN" when PortPRN is set, else "LPT2" when PortLPT2 is set, else "LPT1".
std::string PrinterPortName();

// The parallel port opened for the port name: 2 for "LPT2", else 1 (PRN is the first).
int PrinterDevice();

// Opens the port of Settings and sends the start-up sequence, with "Waiting for PORT."
// and then "PRINTING" centred on the cursor's row. When the port cannot be opened or
// the start-up writes fail, clicks, shows "Unable to access printer PORT. Press any
// key. " on that row, waits for a key and returns 0.
int16_t OpenPrinterChannel();

// Closes the channel (if any), ending the print job, and sets the caller's variable to 0.
// When the port cannot finish the job (a port that prints whole jobs), "PRINTING
// FAILURE" on column 1 of failureRow (0: the cursor's row): Enter tries again, Esc gives
// the job up.
void ClosePrinterChannel(int16_t& channel, int failureRow = 0);

// One line of screen text as the emulation prints it: trailing blanks removed, the
// arrows 16, 17, 24, 25 replaced for every emulation and, for Epson and Other, every
// other character outside 32..126 replaced by "=", "|", "-" or a blank.
std::string PrinterText(std::string_view text);

// Sends the bytes unchanged. After a fault, "PRINTING FAILURE" on column 1 of
// failureRow: Enter sends the whole string again, Esc closes the channel and gives 0.
// -1 when the bytes were sent. An empty string sends nothing.
int16_t SendPrinterBytes(std::string_view bytes, int16_t channel, int failureRow);

// SendPrinterBytes for a printout that keeps its channel: true when the bytes were sent;
// false when the user gave the job up at the fault prompt, with the channel then 0.
bool SendOrWithdraw(std::string_view bytes, int16_t& channel, int failureRow);

// PrinterText of the text, sent as SendPrinterBytes does; no line end is added.
int16_t SendPrinterLine(std::string_view text, int16_t channel, int failureRow);

// Sends the bytes once, unchanged and without the retry prompt; a fault is ignored.
void SendPrinterDirect(std::string_view bytes, int16_t channel);

// Sends kPrinterInitialise. When that fails the channel is closed and the variable set
// to 0.
void ResetPrinter(int16_t& channel);

// "PRINTING FAILURE.  <Esc>:Withdraw   <Enter>:Try again" on the cursor's row, with a
// beep: -1 for Enter (try again), 0 for Esc (withdraw); other keys only click. Leaves
// the colours at black on light grey.
int16_t PrintingFailurePrompt();

}  // namespace zemro
