// Print jobs of the pdf: and cups: sinks: the job's bytes through the printer emulator
// into a PDF document, written to a file or handed to the print queue.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pc/host/printer_pdf.h"

namespace pc {

// Writes all bytes to a host file descriptor, resuming after interruptions and partial
// writes; false when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// The file of job `number` (1, 2, ...) for a pdf: path: every "%n" becomes the number;
// without one, the first job takes the path itself and later ones "-2", "-3", ... before
// the extension ("out.pdf", "out-2.pdf").
std::string PdfJobPath(std::string_view pattern, int number);

// A queue name for lp: not empty, at most as long as CUPS takes (127 characters), no
// blank or control character, not starting with "-" (lp would take it for an option),
// no "/", "#" or "@" (another host's queue).
inline constexpr size_t kLongestQueueName = 127;
bool ValidQueueName(std::string_view queue);

// Renders the job and writes it with ReplaceHostFile (host_files.h): whole or not at all.
// A job that prints nothing writes nothing (printed false). False with a message when it
// could not be written.
bool WritePdfJob(std::string_view bytes, const std::string& path, Paper paper, bool& printed,
                 std::string& error);

// Renders the job and hands it to "lp" (found on the PATH, run without a shell, the
// queue given with -d; the default queue when empty), the PDF on its standard input.
// False with a message when lp cannot be started, fails or the PDF cannot be made. A job
// that prints nothing is not handed on (printed false).
bool PrintPdfJob(std::string_view bytes, const std::string& queue, const std::string& title,
                 Paper paper, bool& printed, std::string& error);

}  // namespace pc
