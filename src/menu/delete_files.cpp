/*
 * Runs the deletion submenu: a pick yields a file name, two key presses confirm it, and
 * DeleteDataFile checks the name again before touching the disk. An empty name or a false result
 * means nothing was deleted and leads back to the submenu. RunFlag and the picker's shared results
 * carry the choice, so they must be read before another picker runs.
 */
#include "menu/delete_files.h"

#include <string>

#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "menu/submenus.h"
#include "pc/dos/dos.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/get_key.h"
#include "util/locality_box.h"
#include "util/menu_engine.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

// These values must match the order of the rows in DeletionMenuDefinition.
constexpr int kDeleteDatabase = 1;
constexpr int kDeleteAnnualFile = 2;
constexpr int kBackToMainMenu = 3;

// The reason shown beside a DOS error number.
std::string DeletionFailureReason(int error) {
    switch (error) {
        case pc::kFileAlreadyOpen: return "File is open.";
        case pc::kPermissionDenied: return "Premission denied.";
        case pc::kDiskNotReady: return "Disk not ready.";
        case pc::kPathFileAccessError: return "Read-only file.";
        default: return "Path/file access error.";
    }
}

// The file to delete, chosen in the file picker; empty when the user withdrew.
std::string ChooseFile(int item) {
    if (item == kDeleteDatabase) {
        SubtitleText = "Delete which built-up database?";
        FilePicker(kChooseDatabase, SubtitleText);
        // A database choice comes back in FileNameText, whereas an annual file is read from
        // PickerList below.
        return RunFlag != 0 ? FileNameText : "";
    }
    SubtitleText = "Delete which annual data file?";
    FilePicker(kChooseAnnualFile, SubtitleText);
    if (PickerList.filesFound == 0) {
        SoundCue(kClick);
        pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
        PrintCentred(8, "There is no annual weather file for " + Settings.Locality.Trimmed() +
                            ".  Press any key. ");
        WaitForAnyKey();
    }
    // Tested before the list is indexed, so modeResult is not used after a withdrawal.
    if (RunFlag == 0) return "";
    // The name taken from the list is given the annual extension here, since DeleteDataFile
    // accepts only complete file names.
    return WithAnnualExtension(PickerList.names[PickerList.modeResult].name.Trimmed());
}

// Del and a yes delete the file. True when it is gone.
bool ConfirmAndDelete(const std::string& name) {
    ShowTitleScreen();
    ShowLocalityBox(4, 15);
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintCentred(11, "Press <Del> to delete " + name + "." + "  Any other key to withdraw. ");
    pc::ShowCursor(true);
    SoundCue(kClick);
    std::string text;
    int code = 0;
    const int length = GetKey(text, code);
    // Del is recognised by a length of 2 together with its code; the code alone is not enough. Any
    // other key withdraws without a message.
    if (length != 2 || text.empty() || code != kKeyDel) return false;

    pc::ShowCursor(false);
    pc::Color(ScreenColours.AlertColour);
    pc::Beep();
    PrintCentred(13, "Delete " + name + " for sure? [Y/N]: ");
    int16_t noEsc = 0;
    if (AskYesNo(noEsc) == 0) return false;

    const int error = DeleteDataFile(name);
    pc::Color(ScreenColours.MessageColour);
    // A file already gone is as good as deleted.
    if (error == pc::kDosOk || error == pc::kFileNotFound) {
        PrintCentred(15, "FILE DELETED");
        SoundCue(kClick);
        Pause(1.0f);
        return true;
    }
    // The file is still there, so false is returned and the caller keeps its record of the last
    // database.
    PrintCentred(15, "Error #" + std::to_string(error) + ". " + DeletionFailureReason(error));
    PrintCentred(16, "Unable to access file " + name + ".");
    pc::ShowCursor(true);
    pc::Beep();
    PrintCentred(17, "Press any key to continue. ");
    WaitForAnyKey();
    pc::ShowCursor(false);
    return false;
}

}  // namespace

int DeleteDataFile(const std::string& name) {
    const std::string code = Settings.Locality.Trimmed();
    // Checked before DataDirectory is put in front, so a name of another locality never reaches
    // DeleteFile.
    if (!IsAnnualFileName(name, code) && !IsDatabaseFileName(name, code)) return pc::kBadFileName;
    return pc::DeleteFile(DataDirectory + name);
}

void DeleteFiles() {
    int defaultItem = kDeleteDatabase;
    for (;;) {
        // Set afresh on each pass, because a withdrawn pick can leave it at 0 and the next pick
        // would then look withdrawn too.
        RunFlag = -1;
        const int item = RunMenu(DeletionMenuDefinition(), MenuMode::WithLocality, defaultItem);
        // After the first choice the highlight moves to "Main menu.", so pressing Enter again
        // leaves instead of starting another deletion.
        defaultItem = kBackToMainMenu;
        if (item == kBackToMainMenu) return;
        if (item != kDeleteDatabase && item != kDeleteAnnualFile) {
            SoundCue(kClick);
            continue;
        }
        const std::string name = ChooseFile(item);
        if (name.empty() || !ConfirmAndDelete(name)) continue;
        // Forgets the last database when it is the one just deleted, so that no recall points at
        // it. Annual files need no such step, since the main menu checks that the last one exists
        // before offering it.
        if (item == kDeleteDatabase && name == Settings.LastDatabaseFile.Trimmed()) {
            Settings.LastDatabaseFile = "";
            Settings.LastDatabaseYear = 0;
        }
    }
}

}  // namespace zemro
