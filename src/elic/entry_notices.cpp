// The notices of row 23 and the questions and confirmations of row 24 of the
// data-entry screen.
#include <string>

#include "core/settings.h"
#include "elic/entry_tables.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

// Both results of GetKey are dropped, so the key that ends the wait has no further effect.
void WaitForKey() {
    std::string text;
    int code = 0;
    GetKey(text, code);
}

}  // namespace

// std::to_string brings its own minus sign, so the blank goes before zero and positive numbers: 0
// gives " 0" and -4 gives "-4".
std::string SignedNumberText(int number) {
    return (number < 0 ? "" : " ") + std::to_string(number);
}

void ShowNoticeText(std::string_view text) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    ShowMessage(kNoticeRow, text);
    SoundCue(kClick);
    WaitForKey();
    Pause(0.15f);
    ShowMessage(0, "");
}

void ShowNotice(std::string_view notice) {
    ShowNoticeText(std::string(notice) + "  Press any key. ");
}

// The blanks are as many as the hint's characters and start at the same centred column, so erasing
// covers exactly what was printed.
void ShowWithdrawHint(bool shown) {
    const std::string& hint = KeyHints[kHintWithdraw];
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    pc::Locate(kQuestionRow, CentreColumn(static_cast<int>(hint.size())));
    pc::Print(shown ? hint : std::string(hint.size(), ' '));
}

// The question and the withdraw hint share one row, so the hint goes before the question is shown
// and returns after it is erased. The answer is held in yes meanwhile.
bool AskOnQuestionRow(std::string_view question) {
    ShowWithdrawHint(false);
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    ShowMessage(kQuestionRow, question);
    int16_t escAllowed = 0;
    const bool yes = AskYesNo(escAllowed) != 0;
    ShowMessage(0, "");
    ShowWithdrawHint(true);
    return yes;
}

// Clears and restores the hint in the same order as AskOnQuestionRow, because the text stands on
// the hint's row.
void ConfirmOnQuestionRow(std::string_view text) {
    ShowWithdrawHint(false);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    ShowMessage(kQuestionRow, text);
    SoundCue(kClick);
    WaitForKey();
    ShowMessage(0, "");
    ShowWithdrawHint(true);
}

}  // namespace zemro
