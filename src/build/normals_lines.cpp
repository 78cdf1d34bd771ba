// The caption and credit line a database of normal temperatures is saved with.
#include <string>

#include "build/normals_steps.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "edit/compose_line.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr int16_t kBlack = 0;
constexpr int16_t kLightGrey = 7;

// Reads the two lines from Settings, so ApproveLines must copy the defaults there first.
void ShowLines() {
    pc::Color(ScreenColours.HintColour, ScreenColours.BackgroundColour);
    pc::Cls();
    PrintAt(25, 2, "<Esc> WITHDRAW");
    PrintCentred(16, "(If either or both of the lines is missing, it is a blank line.)");
    PrintCentred(1, "Create a built-up database.");
    DrawBox(11, 3, 15, 78, 2);
    // Divides the box: two joints and 74 dashes span its 76 columns, 3 to 78, leaving row 12 for
    // the caption and row 14 for the credit line.
    PrintAt(13, 3,
            pc::kVerticalDoubleRightSingle + std::string(74, pc::kSingleHorizontal) +
                pc::kVerticalDoubleLeftSingle);
    pc::Color(kBlack, kLightGrey);
    PrintCentred(12, Settings.Caption.Trimmed());
    PrintCentred(14, Settings.CreditLine.Trimmed());
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(10, "Histographs associated with this database will bear the following lines:");
    PrintCentred(17, "Are the lines OK? (Y/N): ");
}

}  // namespace

bool ApproveLines() {
    SettingsRecord& s = Settings;
    s.Caption = s.DefaultCaption;
    s.CreditLine = s.DefaultCreditLine;
    ShowLines();
    // Goes in as -1 to let Esc end the question and comes back as 27 if it did, which tells
    // withdrawing from a plain N.
    int16_t escAllowed = -1;
    const bool ok = AskYesNo(escAllowed) != 0;
    if (escAllowed == 27) {
        RunFlag = 0;
        return false;
    }
    // New defaults go into SettingsBackup because BuildDatabaseFromNormals copies it over Settings
    // at the end.
    if (!ok) {
        // A changed line is also the default of new graphs from now on.
        if (ComposeLine(0) != 0) SettingsBackup.DefaultCaption = s.Caption;
        if (ComposeLine(1) != 0) SettingsBackup.DefaultCreditLine = s.CreditLine;
    }
    // SaveNormalsDatabase takes both lines back from the backup after it has applied the
    // preferences.
    SettingsBackup.Caption = s.Caption;
    SettingsBackup.CreditLine = s.CreditLine;
    return true;
}

}  // namespace zemro
