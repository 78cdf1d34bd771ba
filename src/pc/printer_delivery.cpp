// Delivering a print job as a PDF: to a file, atomically, or to lp.
#include "printer_delivery.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "pipe_child.h"
#include "printer_emulator.h"

namespace pc {
namespace {

// The job's pages as a PDF; `pdf` stays empty for a job that prints nothing.
bool Render(std::string_view bytes, Paper paper, std::string& pdf, std::string& error) {
    pdf.clear();
    PdfDocument document(paper, [&pdf](std::string_view part) {
        pdf.append(part);
        return true;
    });
    // Pages reach the document through this callback while the printer is fed and finished, so the
    // page count is read only after both calls.
    PrinterEmulator printer([&document](const PrintedPage& page) { document.AddPage(page); });
    printer.Feed(bytes);
    printer.Finish();
    if (document.Pages() == 0) return true;
    if (document.Finish(error)) return true;
    // Drops the parts already collected, so a failed document is never taken for a usable one.
    pdf.clear();
    return false;
}

// Reads errno, so it must be called straight after the failing call, before clean-up can change
// it.
std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

// A write may take only part of the data, as pipes often do: if 4096 of 10000 bytes go out, the
// loop continues with the remaining 5904. An interrupted write is retried; a result of zero counts
// as failure, which keeps the loop from spinning.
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
        // Replaces every %n, resuming after the inserted digits: "job%n-%n.pdf" with number 3
        // gives "job3-3.pdf".
        for (size_t at = path.find("%n"); at != std::string::npos; at = path.find("%n", at + digits.size()))
            path.replace(at, 2, digits);
        return path;
    }
    // Without %n the first job keeps the plain name and later ones get a suffix: "out.pdf", then
    // "out-2.pdf".
    if (number == 1) return path;
    // Before the extension of the file's own name; a name without one gets it at the end.
    const size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    const size_t dot = path.rfind('.');
    // The dot must lie inside the file's own name and not start it: "/a.b/out" becomes
    // "/a.b/out-2" and ".pdf" becomes ".pdf-2".
    const bool extension = dot != std::string::npos && dot > nameStart;
    path.insert(extension ? dot : path.size(), "-" + digits);
    return path;
}

bool ValidQueueName(std::string_view queue) {
    if (queue.empty() || queue.front() == '-') return false;
    for (const char c : queue) {
        // As a signed char, bytes from 128 up would be negative and fail the test against the
        // blank; unsigned, they are accepted.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 127 || c == '/' || c == '#') return false;
    }
    return true;
}

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) close(fd_);
    // The name is still set unless Commit succeeded, so an abandoned or failed file removes its
    // temporary.
    if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool AtomicFile::Open(const std::string& path, std::string& error) {
    const std::filesystem::path target(path);
    // A bare file name has no parent path, so the current folder is used. The temporary sits
    // beside the target because rename cannot cross file systems: "out/job.pdf" is written as
    // "out/.job.pdf.XXXXXX".
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    fd_ = mkostemp(temporary.data(), O_CLOEXEC);
    // A new file gets the usual permissions, not the temporary file's private ones.
    if (fd_ < 0 || fchmod(fd_, 0644) != 0) {
        error = SystemError(path);
        return false;
    }
    path_ = path;
    temporary_ = temporary;
    return true;
}

bool AtomicFile::Write(std::string_view bytes) {
    // The first error sticks: later writes do nothing, and Commit reports it.
    if (!error_.empty()) return false;
    if (fd_ < 0 || !WriteAll(fd_, bytes)) error_ = SystemError(path_);
    return error_.empty();
}

bool AtomicFile::Commit(std::string& error) {
    // The data is forced to disk before the rename, so after a crash the final name does not stand
    // for contents that were never stored.
    if (error_.empty() && (fd_ < 0 || fsync(fd_) != 0)) error_ = SystemError(path_);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (error_.empty() && rename(temporary_.c_str(), path_.c_str()) != 0) error_ = SystemError(path_);
    if (!error_.empty()) {
        error = error_;
        return false;
    }
    // The temporary name no longer exists after the rename; clearing it tells the destructor there
    // is nothing to remove.
    temporary_.clear();
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    AtomicFile file;
    if (!file.Open(path, error)) return false;
    // The result can be ignored here because Commit returns the same error and then skips the
    // rename.
    file.Write(bytes);
    return file.Commit(error);
}

bool WritePdfJob(std::string_view bytes, const std::string& path, Paper paper, bool& printed,
                 std::string& error) {
    std::string pdf;
    printed = false;
    if (!Render(bytes, paper, pdf, error)) return false;
    // A job that prints nothing succeeds with `printed` false and leaves any existing file at the
    // path alone.
    if (pdf.empty()) return true;
    printed = WriteFileAtomically(path, pdf, error);
    return printed;
}

bool PrintPdfJob(std::string_view bytes, const std::string& queue, const std::string& title,
                 Paper paper, bool& printed, std::string& error) {
    std::string pdf;
    printed = false;
    if (!Render(bytes, paper, pdf, error)) return false;
    if (pdf.empty()) return true;

    std::vector<const char*> argv = {"lp", "-t", title.c_str()};
    // Without a queue name lp chooses its default destination. The list holds pointers into
    // `title` and `queue`, which must outlive its use.
    if (!queue.empty()) argv.insert(argv.end(), {"-d", queue.c_str()});
    // lp's "request id is ..." must not land on the terminal the PC is drawn on.
    PipeChild lp = StartPipeChild(argv, true);
    if (lp.fd < 0) {
        error = std::string("lp: ") + std::strerror(lp.error);
        return false;
    }
    const bool sent = WriteAll(lp.fd, pdf);
    // Called even when sending failed, so the child is finished on both paths before the outcome
    // is judged.
    const int status = FinishPipeChild(lp);
    if (!sent || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "lp did not take the job";
        return false;
    }
    // Set only after lp has exited with status 0: it means the job was accepted, not that paper
    // has come out.
    printed = true;
    return true;
}

}  // namespace pc
