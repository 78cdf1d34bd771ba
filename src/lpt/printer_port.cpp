// Choosing the port, opening it and sending the start-up sequence of the emulation.
#include <string>

#include "core/settings.h"
#include "lpt/printer_channel.h"
#include "pc/dos/dos.h"
#include "pc/dos/printer_ports.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {
namespace {

// The mode command that follows the initialisation: ESC, the letter and the mode byte
// for best and for draft quality, then a carriage return with no line feed, so the
// first printed line starts at the top of the page.
struct ModeCommand {
    char letter;
    char best;
    char draft;
};
constexpr ModeCommand kIbmMode{'I', 2, 0};
constexpr ModeCommand kEpsonMode{'x', 1, 0};

constexpr char kEscape = '\x1b';
constexpr std::string_view kCancelPerforationSkip = "\x1bO";
// The Other printer gets no control codes: an empty line and a line end.
constexpr std::string_view kOtherStartup = "\r\n\r\n";

std::string ModeBytes() {
    const ModeCommand& mode = Settings.PrinterEpson ? kEpsonMode : kIbmMode;
    return std::string(kCancelPerforationSkip) + kEscape + mode.letter +
           (Settings.DraftQuality ? mode.draft : mode.best) + '\r';
}

}  // namespace

std::string PrinterPortName() {
    if (Settings.PortPRN) return "PRN";
    return Settings.PortLPT2 ? "LPT2" : "LPT1";
}

int PrinterDevice() { return PrinterPortName() == "LPT2" ? 2 : 1; }

int16_t OpenPrinterChannel() {
    const std::string port = PrinterPortName();
    const int row = pc::CursorRow();
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    ShowMessage(row, "Waiting for " + port + ".");

    const int device = PrinterDevice();
    bool usable = pc::OpenPrinter(device) == pc::kDosOk;
    if (usable && Settings.PrinterOther) {
        usable = pc::PrinterWrite(device, kOtherStartup) == pc::kDosOk;
    } else if (usable) {
        // A printer that does not take the initialisation gets nothing more.
        usable = pc::PrinterWrite(device, kPrinterInitialise) == pc::kDosOk &&
                 pc::PrinterWrite(device, ModeBytes()) == pc::kDosOk;
    }
    Pause(0.5f);
    ShowMessage(0, "");

    if (usable) {
        ShowMessage(row, "PRINTING");
        return static_cast<int16_t>(device);
    }
    pc::ClosePrinter(device);
    SoundCue(kClick);
    pc::Color(ScreenColours.PromptColour);
    int column = 0;
    ShowMessage(row, "Unable to access printer " + port + ". Press any key. ", column);
    pc::Locate(row, column);
    pc::ShowCursor(true);
    std::string key;
    int code = 0;
    GetKey(key, code);
    pc::ShowCursor(false);
    pc::Color(ScreenColours.TextColour);
    return 0;
}

void ClosePrinterChannel(int16_t& channel, int failureRow) {
    if (channel == 0) return;
    // A port that prints whole jobs (as PDF, or through a print queue) does so now, and
    // may fault like a write.
    const int row = failureRow > 0 ? failureRow : pc::CursorRow();
    while (pc::ClosePrinter(channel) != pc::kDosOk) {
        pc::Locate(row, 1);
        if (PrintingFailurePrompt() == 0) {
            pc::DiscardPrinterJob(channel);
            break;
        }
    }
    channel = 0;
}

}  // namespace zemro
