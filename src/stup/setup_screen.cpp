/*
 * Gives setup's screens their common output steps, all on the shared background colour. The
 * question and the notice follow one pattern: show a centred line, wait for the user, then blank
 * the row so that it can be used again.
 */
#include "stup/setup_screen.h"

#include <cstdint>

#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

void ShowSetupTitle() {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Cls();
    PrintCentred(1, kSetupTitle);
}

void PrintInColour(int row, int column, int colour, std::string_view text) {
    pc::Color(colour, ScreenColours.BackgroundColour);
    PrintAt(row, column, text);
}

int CentreInColour(int row, int colour, std::string_view text) {
    // The colour set here stays current after the return, so later output must set its own.
    pc::Color(colour, ScreenColours.BackgroundColour);
    return PrintCentred(row, text);
}

void BlankRow(int row) {
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    // Eighty blanks cover the full width of the screen, whatever the length of the text that stood
    // there.
    PrintAt(row, 1, std::string(80, ' '));
}

bool AskOverwrite(int row, const std::string& name) {
    const std::string question = "File " + name + " already exists." + " OVERWRITE? (Y/N) ";
    CentreInColour(row, ScreenColours.PromptColour, question);
    int16_t noEsc = 0;
    const bool yes = AskYesNo(noEsc) != 0;
    BlankRow(row);
    return yes;
}

void NoticeAndKey(int row, std::string_view text) {
    CentreInColour(row, ScreenColours.AlertColour, text);
    SoundCue(kClick);
    WaitForAnyKey();
    BlankRow(row);
}

}  // namespace zemro
