// Delivering a print job as a PDF: to a file, atomically, or to lp.
#include "pc/host/printer_delivery.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "pc/dos/dos.h"
#include "pc/host/host_files.h"
#include "pc/host/pipe_child.h"
#include "pc/host/printer_emulator.h"

namespace pc {
namespace {

// The job's pages as a PDF; `pdf` stays empty for a job that prints nothing.
bool Render(std::string_view bytes, Paper paper, std::string& pdf, std::string& error) {
    pdf.clear();
    PdfDocument document(paper, [&pdf](std::string_view part) {
        pdf.append(part);
        return true;
    });
    PrinterEmulator printer([&document](const PrintedPage& page) { document.AddPage(page); });
    printer.Feed(bytes);
    printer.Finish();
    if (document.Pages() == 0) return true;
    if (document.Finish(error)) return true;
    pdf.clear();
    return false;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string PdfJobPath(std::string_view pattern, int number) {
    std::string path(pattern);
    const std::string digits = std::to_string(number);
    if (path.find("%n") != std::string::npos) {
        for (size_t at = path.find("%n"); at != std::string::npos;
             at = path.find("%n", at + digits.size()))
            path.replace(at, 2, digits);
        return path;
    }
    // A device or FIFO takes every job itself: no numbered file is made beside it.
    struct stat st {};
    if (number == 1 ||
        (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)))
        return path;
    // Before the extension of the file's own name; a name without one gets it at the end.
    const size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    const size_t dot = path.rfind('.');
    const bool extension = dot != std::string::npos && dot > nameStart;
    path.insert(extension ? dot : path.size(), "-" + digits);
    return path;
}

bool ValidQueueName(std::string_view queue) {
    if (queue.empty() || queue.size() > kLongestQueueName || queue.front() == '-') return false;
    for (const char c : queue) {
        const auto byte = static_cast<unsigned char>(c);
        // "@" would name another host's queue.
        if (byte <= ' ' || byte == 127 || c == '/' || c == '#' || c == '@') return false;
    }
    return true;
}

bool WritePdfJob(std::string_view bytes, const std::string& path, Paper paper, bool& printed,
                 std::string& error) {
    std::string pdf;
    printed = false;
    if (!Render(bytes, paper, pdf, error)) return false;
    if (pdf.empty()) return true;
    const int failed =
        ReplaceHostFile(path, std::span(reinterpret_cast<const uint8_t*>(pdf.data()), pdf.size()));
    if (failed != kDosOk) {
        error = path + ": " + DosErrorText(failed);
        return false;
    }
    printed = true;
    return true;
}

bool PrintPdfJob(std::string_view bytes, const std::string& queue, const std::string& title,
                 Paper paper, bool& printed, std::string& error) {
    std::string pdf;
    printed = false;
    if (!Render(bytes, paper, pdf, error)) return false;
    if (pdf.empty()) return true;

    std::vector<const char*> argv = {"lp", "-t", title.c_str()};
    if (!queue.empty()) argv.insert(argv.end(), {"-d", queue.c_str()});
    // lp's "request id is ..." must not land on the terminal the PC is drawn on.
    PipeChild lp = StartPipeChild(argv, true);
    if (lp.fd < 0) {
        error = std::string("lp: ") + std::strerror(lp.error);
        return false;
    }
    const bool sent = WriteAll(lp.fd, pdf);
    const int status = FinishPipeChild(lp);
    if (!sent || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "lp did not take the job";
        return false;
    }
    printed = true;
    return true;
}

}  // namespace pc
