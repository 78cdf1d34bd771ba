// The printer ports DOS writes to: the host's, once attached, else two that are never
// ready.
#include "pc/dos/printer_ports.h"

#include <array>

#include "pc/dos/dos.h"

namespace pc {
namespace {

// Ports bound to nothing: they open, and every write times out.
class NeverReadyPorts final : public PrinterPorts {
public:
    int Open(int port) override {
        if (!Valid(port)) return kBadFileNumber;
        open_[port - 1] = true;
        return kDosOk;
    }
    int Write(int port, std::string_view) override {
        if (!Valid(port) || !open_[port - 1]) return kBadFileNumber;
        return kDeviceTimeout;
    }
    int Close(int port) override {
        if (!Valid(port)) return kBadFileNumber;
        open_[port - 1] = false;
        return kDosOk;
    }
    void Discard(int port) override {
        if (Valid(port)) open_[port - 1] = false;
    }

private:
    static bool Valid(int port) { return port == 1 || port == 2; }
    std::array<bool, 2> open_{};
};

NeverReadyPorts g_neverReady;
PrinterPorts* g_ports = &g_neverReady;

}  // namespace

void AttachPrinterPorts(PrinterPorts* ports) { g_ports = ports ? ports : &g_neverReady; }

int OpenPrinter(int port) { return g_ports->Open(port); }
int PrinterWrite(int port, std::string_view bytes) { return g_ports->Write(port, bytes); }
int ClosePrinter(int port) { return g_ports->Close(port); }
void DiscardPrinterJob(int port) { g_ports->Discard(port); }

}  // namespace pc
