// Printer ports LPT1 and LPT2: raw bytes to a spool file, a command, a device, nowhere
// (never ready) or a fault injector; or whole print jobs, through the printer emulator,
// as PDF files or to the print queue.
#include "pc/host/printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>

#include "pc/host/pipe_child.h"
#include "pc/host/printer_delivery.h"

namespace pc {
namespace {

enum class SinkKind { None, File, Pipe, Device, Fail, Pdf, Cups };

struct Port {
    std::string sink = "none";
    SinkKind kind = SinkKind::None;
    std::string target;  // path, command, PDF path pattern or queue
    long failAt = 0;     // fail:N: the write that fails; 0 none
    bool open = false;
    int fd = -1;
    pid_t child = -1;     // pipe: the command
    long writes = 0;      // writes since the port was opened
    std::string job;      // pdf: and cups: the bytes of the job so far
    int jobsPrinted = 0;  // pdf: jobs written, for the numbering of the files
};

std::array<Port, 2> g_ports;
Paper g_paper = Paper::Letter;

bool TakesWholeJobs(const Port& port) {
    return port.kind == SinkKind::Pdf || port.kind == SinkKind::Cups;
}

// Delivers the job of a pdf: or cups: port; false when it could not be.
bool DeliverJob(Port& port) {
    const int number = static_cast<int>(&port - g_ports.data()) + 1;
    bool printed = false;
    std::string error;
    const bool delivered =
        port.kind == SinkKind::Pdf
            ? WritePdfJob(port.job, PdfJobPath(port.target, port.jobsPrinted + 1), g_paper, printed,
                          error)
            : PrintPdfJob(port.job, port.target, "ZEMRO LPT" + std::to_string(number), g_paper,
                          printed, error);
    if (delivered && printed) ++port.jobsPrinted;
    return delivered;
}

Port* PortOf(int port) { return port == 1 || port == 2 ? &g_ports[port - 1] : nullptr; }

// Starts `/bin/sh -c command` reading from a new pipe; the write end, or -1.
int StartCommand(const std::string& command, pid_t& child) {
    const PipeChild started = StartPipeChild({"/bin/sh", "-c", command.c_str()}, false);
    child = started.pid;
    return started.fd;
}

// Opens a spool file or device for writing. Opening does not wait: a FIFO with no reader
// is refused at once instead of stopping the machine; writes then block as usual.
int OpenForWriting(const std::string& path, int flags) {
    const int fd = open(path.c_str(), flags | O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void ClosePort(Port& port) {
    if (port.fd >= 0) close(port.fd);
    // The command has its end of input now; it finishes the job before the port is free.
    if (port.child > 0) {
        while (waitpid(port.child, nullptr, 0) < 0 && errno == EINTR) {}
    }
    port.fd = -1;
    port.child = -1;
    port.open = false;
    port.writes = 0;
    port.job.clear();
}

bool ParseSink(std::string_view text, Port& out, std::string& error) {
    const auto value = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
        return text.substr(prefix.size());
    };
    out.target.clear();
    out.failAt = 0;
    if (text == "none") {
        out.kind = SinkKind::None;
    } else if (auto path = value("file:")) {
        out.kind = SinkKind::File;
        out.target = *path;
    } else if (auto command = value("pipe:")) {
        out.kind = SinkKind::Pipe;
        out.target = *command;
    } else if (auto device = value("device:")) {
        out.kind = SinkKind::Device;
        out.target = *device;
    } else if (auto pdf = value("pdf:")) {
        out.kind = SinkKind::Pdf;
        out.target = *pdf;
    } else if (text == "cups" || text.substr(0, 5) == "cups:") {
        out.kind = SinkKind::Cups;
        out.target = text.size() > 5 ? text.substr(5) : "";
        if (text.size() >= 5 && !ValidQueueName(out.target)) {
            error = "not a print queue name: " + std::string(text);
            return false;
        }
    } else if (auto rest = value("fail:")) {
        // fail:N alone discards the good writes; fail:N:SINK sends them to SINK.
        const std::size_t colon = rest->find(':');
        const std::string_view count = rest->substr(0, colon);
        long n = 0;
        const auto [end, status] = std::from_chars(count.data(), count.data() + count.size(), n);
        if (status != std::errc{} || end != count.data() + count.size() || n < 1) {
            error =
                "printer sink fail:N needs a whole number N of at least 1: " + std::string(text);
            return false;
        }
        if (colon == std::string_view::npos) {
            out.kind = SinkKind::Fail;
        } else {
            const std::string_view inner = rest->substr(colon + 1);
            if (inner.substr(0, 5) == "fail:" || inner == "none") {
                error = "fail:N:SINK needs a file, pipe or device sink: " + std::string(text);
                return false;
            }
            if (!ParseSink(inner, out, error)) return false;
        }
        out.failAt = n;
    } else {
        error =
            "not a printer sink (file:PATH, pipe:COMMAND, device:PATH, pdf:PATH, "
            "cups[:QUEUE], none, fail:N, fail:N:SINK): " +
            std::string(text);
        return false;
    }
    if (out.kind != SinkKind::None && out.kind != SinkKind::Fail && out.kind != SinkKind::Cups &&
        out.target.empty()) {
        error = "printer sink needs a path or command: " + std::string(text);
        return false;
    }
    out.sink = text;
    return true;
}

// A port that is open already is closed and opened afresh.
int OpenPortNumber(int port) {
    Port* p = PortOf(port);
    if (!p) return kBadFileNumber;
    ClosePort(*p);
    switch (p->kind) {
        case SinkKind::File: p->fd = OpenForWriting(p->target, O_CREAT | O_APPEND); break;
        case SinkKind::Device: p->fd = OpenForWriting(p->target, O_NOCTTY); break;
        case SinkKind::Pipe: p->fd = StartCommand(p->target, p->child); break;
        case SinkKind::None:  // opening a port never failed on the PC; writing does
        case SinkKind::Fail:
        case SinkKind::Pdf:  // the job is kept until the port is closed
        case SinkKind::Cups: break;
    }
    const bool needsFile =
        p->kind == SinkKind::File || p->kind == SinkKind::Device || p->kind == SinkKind::Pipe;
    if (needsFile && p->fd < 0) return kDeviceIoError;
    p->open = true;
    return kDosOk;
}

int WritePortNumber(int port, std::string_view bytes) {
    Port* p = PortOf(port);
    if (!p || !p->open) return kBadFileNumber;
    ++p->writes;
    if (p->kind != SinkKind::None && p->writes == p->failAt) return kDeviceFault;
    switch (p->kind) {
        case SinkKind::None: return kDeviceTimeout;
        case SinkKind::Fail: return kDosOk;
        case SinkKind::Pdf:
        case SinkKind::Cups: p->job += bytes; return kDosOk;
        default: return WriteAll(p->fd, bytes) ? kDosOk : kDeviceFault;
    }
}

int ClosePortNumber(int port) {
    Port* p = PortOf(port);
    if (!p) return kBadFileNumber;
    if (p->open && TakesWholeJobs(*p) && !DeliverJob(*p)) return kDeviceFault;
    ClosePort(*p);
    return kDosOk;
}

void DiscardPortNumber(int port) {
    if (Port* p = PortOf(port)) ClosePort(*p);
}

// The ports as DOS reaches them, attached when a port is first bound.
class HostPorts final : public PrinterPorts {
public:
    int Open(int port) override { return OpenPortNumber(port); }
    int Write(int port, std::string_view bytes) override { return WritePortNumber(port, bytes); }
    int Close(int port) override { return ClosePortNumber(port); }
    void Discard(int port) override { DiscardPortNumber(port); }
};

HostPorts g_hostPorts;

}  // namespace

bool SetPrinterSink(int port, std::string_view sink, std::string& error) {
    Port* p = PortOf(port);
    if (!p) {
        error = "no printer port " + std::to_string(port) + " (LPT1 and LPT2 exist)";
        return false;
    }
    Port parsed;
    if (!ParseSink(sink, parsed, error)) return false;
    ClosePort(*p);
    *p = parsed;
    AttachPrinterPorts(&g_hostPorts);
    return true;
}

std::string PrinterSink(int port) {
    const Port* p = PortOf(port);
    return p ? p->sink : std::string();
}

void SetPrinterPaper(Paper paper) { g_paper = paper; }

void ResetPrinters() {
    for (Port& port : g_ports) {
        ClosePort(port);
        port = Port{};
    }
    g_paper = Paper::Letter;
    AttachPrinterPorts(&g_hostPorts);
}

}  // namespace pc
