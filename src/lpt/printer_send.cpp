// Sending on the printer channel, the retry-or-withdraw prompt after a printer fault,
// and the closing reset.
#include <string>

#include "lpt/printer_channel.h"
#include "pc/dos/dos.h"
#include "pc/dos/printer_ports.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"

namespace zemro {

int16_t PrintingFailurePrompt() {
    const int row = pc::CursorRow();
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    pc::Locate(row, 2);
    pc::Print(std::string(78, ' '));
    ShowMessage(row, "PRINTING FAILURE.  <Esc>:Withdraw   <Enter>:Try again");
    pc::Beep();
    int16_t answer = 0;
    for (;;) {
        std::string key;
        int code = 0;
        const int length = GetKey(key, code);
        if (length == 1 && code == kKeyEnter) {
            answer = -1;
            break;
        }
        if (length == 1 && code == kKeyEsc) break;
        SoundCue(kClick);
    }
    ShowMessage(0, "");
    pc::Color(0, 7);
    return answer;
}

int16_t SendPrinterBytes(std::string_view bytes, int16_t channel, int failureRow) {
    if (bytes.empty()) return -1;
    // A failed write wrote nothing, so trying again resends the string from its start.
    while (pc::PrinterWrite(channel, bytes) != pc::kDosOk) {
        pc::Locate(failureRow, 1);
        if (PrintingFailurePrompt() == 0) {
            // What was printed before the withdrawal is kept, as on paper.
            if (pc::ClosePrinter(channel) != pc::kDosOk) pc::DiscardPrinterJob(channel);
            return 0;
        }
    }
    return -1;
}

bool SendOrWithdraw(std::string_view bytes, int16_t& channel, int failureRow) {
    if (SendPrinterBytes(bytes, channel, failureRow) != 0) return true;
    channel = 0;
    return false;
}

int16_t SendPrinterLine(std::string_view text, int16_t channel, int failureRow) {
    return SendPrinterBytes(PrinterText(text), channel, failureRow);
}

// The write's result is dropped, so a fault here neither prompts nor closes the channel.
void SendPrinterDirect(std::string_view bytes, int16_t channel) {
    pc::PrinterWrite(channel, bytes);
}

void ResetPrinter(int16_t& channel) {
    if (pc::PrinterWrite(channel, kPrinterInitialise) == pc::kDosOk) return;
    ClosePrinterChannel(channel);
}

}  // namespace zemro
