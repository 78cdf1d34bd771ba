// COPY and TYPE with a device on either side: CON reads typed lines until the
// end-of-input mark (Ctrl+Z, or F6) and shows text on the console, NUL gives nothing and
// takes everything, PRN/LPT1/LPT2 print through the printer ports, AUX is never ready.
#include <string>
#include <vector>

#include "pc/dos/command_internal.h"
#include "pc/dos/dos.h"
#include "pc/dos/printer_ports.h"
#include "pc/machine/text_screen.h"

namespace pc::command {
namespace {

constexpr char kEndOfInput = 26;
constexpr size_t kPieceBytes = 64 * 1024;

}  // namespace

int ReadDevice(CommandShell& shell, DosDevice device, std::string& bytes) {
    bytes.clear();
    switch (device) {
        case DosDevice::Null: return kDosOk;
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

DeviceWriter::DeviceWriter(DosDevice device) : device_(device) {
    if (const int port = PrinterPortOf(device)) {
        error_ = OpenPrinter(port);
        open_ = error_ == kDosOk;
    } else if (device != DosDevice::Null && device != DosDevice::Console) {
        error_ = kDeviceTimeout;
    }
}

DeviceWriter::~DeviceWriter() { Close(); }

int DeviceWriter::Write(std::string_view bytes) {
    if (error_ != kDosOk) return error_;
    if (device_ == DosDevice::Console) Teletype(bytes);
    else if (open_) error_ = PrinterWrite(PrinterPortOf(device_), bytes);
    return error_;
}

int DeviceWriter::Close() {
    if (!open_) return error_;
    open_ = false;
    const int port = PrinterPortOf(device_);
    const int closed = ClosePrinter(port);  // a sink of whole jobs prints them now
    if (closed != kDosOk) DiscardPrinterJob(port);
    if (error_ == kDosOk) error_ = closed;
    return error_;
}

int WriteDevice(DosDevice device, std::string_view bytes) {
    DeviceWriter writer(device);
    writer.Write(bytes);
    return writer.Close();
}

int ReadFileInPieces(std::string_view dosPath, const std::function<bool(std::string_view)>& take) {
    int handle = 0;
    if (const int error = OpenFile(dosPath, OpenMode::Input, handle)) return error;
    std::vector<char> piece(kPieceBytes);
    int error = kDosOk;
    for (;;) {
        size_t got = 0;
        error = ReadFile(handle, piece.data(), piece.size(), got);
        if (error != kDosOk || got == 0 || !take(std::string_view(piece.data(), got))) break;
    }
    const int closed = CloseFile(handle);
    return error != kDosOk ? error : closed;
}

}  // namespace pc::command
