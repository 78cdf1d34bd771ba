// Leaving the graph screen: the question whether to save first, or whether to leave.
#include <string>

#include "gph/colour_roles.h"
#include "gph/graph_model.h"
#include "gph/graph_screen_state.h"
#include "gph/status_line.h"
#include "pc/machine/speaker.h"
#include "util/get_key.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

// Waits for Y or N in either case; true for Y.
bool AnswerYes() {
    for (;;) {
        const Key key = GetKey();
        const char letter = KeyLetter(key);
        if (letter == 'Y') return true;
        if (letter == 'N') return false;
        SoundCue(kClick);
    }
}

}  // namespace

void ExitDialogue() {
    GraphScreenRecord& g = GraphScreen;
    GraphText(MenuColumn, g.exitRow, LabelColour, GraphMenuText(kExitMenuItem), true);
    SetKeyTimeout(0);
    ClearStatusLine();

    // A changed graph, and a new database never saved, are offered a save.
    const bool offerSave = g.modified || (g.kind == GraphKind::BuiltOnTheSpot && !g.databaseExists);
    std::string question = "Exit for sure? (Y/N) ";
    if (offerSave) {
        question = std::string("Am about to exit!  ") +
                   (g.modified ? "SAVE CHANGES? (Y/N) " : "SAVE THIS NEW DATABASE? (Y/N) ");
        pc::Beep();
    } else {
        SoundCue(kClick);
    }
    ShowStatusText(HighlightColour, question);
    const bool yes = AnswerYes();
    EraseStatusText(question);

    if (offerSave && yes) {
        // A save that failed keeps the graph open, unsaved.
        if (SaveGraph()) g.closing = true;
        else g.menuRedraw = true;
    } else if (offerSave || yes) {
        g.closing = true;
    } else {
        g.menuRedraw = true;
    }
}

}  // namespace zemro
