#include <string>

#include "core/initialization.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/localities.h"
#include "main/document_list.h"
#include "main/zm2d30.h"
#include "pc/dos.h"
#include "pc/text_screen.h"
#include "util/check_drive.h"
#include "util/get_key.h"
#include "util/screen_colours.h"

namespace zemro {

void InitializeProgram() {
    DefineTrapKeys();

    ProgramDirectory.clear();
    pc::CurrentDirectory(0, ProgramDirectory);
    if (ProgramDirectory.empty()) ProgramDirectory = std::string(1, pc::CurrentDrive()) + ":\\";
    CheckDrive(0);
    if (RunFlag != 0) ReadInitialization();
    // What a save killed half-way left behind goes before anything is read or written.
    pc::RemoveLeftoverTemporaries(ProgramDirectory);
    if (!DataDirectory.empty()) pc::RemoveLeftoverTemporaries(DataDirectory);

    SetScreenColours();
    pc::ShowCursor(false);
    pc::Cls();
    if (RunFlag != 0) FindLocalities(false);
    if (RunFlag == 0) return;

    if (Settings.CutoffDays < 1 || Settings.CutoffDays > 28) Settings.CutoffDays = 21;
    FillDocumentList();
}

}  // namespace zemro
