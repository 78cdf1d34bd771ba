/*
 * Asks on one text screen where the program files and the data files are to go, and fills a
 * SetupAnswers from the replies. A round asks for drives and directories down the screen and ends
 * with a yes/no question: No starts a fresh round, Yes leads to a last choice between installing
 * and withdrawing. A withdrawal travels through the shared RunFlag, which must be nonzero on
 * entry: the helpers return 0, an empty string or false, and the caller has to look at RunFlag,
 * since the dialog itself returns nothing. The row reference tells the caller how far down the
 * screen has been used.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "core/shared_state.h"
#include "edit/code_field.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "stup/setup_screen.h"
#include "stup/setup_steps.h"
#include "util/get_key.h"
#include "util/pause.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"
#include "util/yes_no.h"

namespace zemro {

namespace {

constexpr std::string_view kProgramFiles = "PROGRAM FILES";
constexpr std::string_view kDataFiles = "DATA FILES";
constexpr std::string_view kSuggestedName = "ZEMRO";
constexpr int kNameWidth = 8;

// Only a to z are shifted, so 'c' becomes 'C'. Other codes pass through unchanged and are left for
// the test against the allowed letters.
char Capital(int code) {
    return code >= 'a' && code <= 'z' ? static_cast<char>(code - 'a' + 'A')
                                      : static_cast<char>(code);
}

// Asking DOS for the drive's current directory serves as the probe: only the status counts, and
// the directory text is dropped.
bool DriveAnswers(char letter) {
    std::string directory;
    return pc::CurrentDirectory(letter, directory) == pc::kDosOk;
}

// A question centred on its row in MessageColour; returns its start column.
int ShowQuestion(int row, const std::string& question) {
    return CentreInColour(row, ScreenColours.MessageColour, question);
}

// Shows the answered question again with its key words in PromptColour; returns its
// start column.
int MarkAnswered(int row, const std::string& question, std::string_view words) {
    const int column = ShowQuestion(row, question);
    PrintInColour(row, column + static_cast<int>(question.find(words)), ScreenColours.PromptColour,
                  words);
    return column;
}

// Asks for a drive letter among `allowed` at the question's answer column (the last of
// its trailing blanks). A drive that does not answer is reported and asked again. Esc
// withdraws: RunFlag is cleared and 0 returned.
char AskDrive(int row, const std::string& question, std::string_view allowed) {
    // The questions end in two blanks and the answer goes on the second. A question of 40
    // characters starting at column 20 takes its answer at column 20 + 40 - 1 = 59.
    const int answer = ShowQuestion(row, question) + static_cast<int>(question.size()) - 1;
    for (;;) {
        // On a repeated pass this wipes the letter of a drive that did not answer.
        PrintInColour(row, answer, ScreenColours.PromptColour, "  ");
        Pause(0.15f);
        pc::Locate(row, answer);
        pc::ShowCursor(true);
        const Key key = GetKey();
        pc::ShowCursor(false);
        if (key.length == 1 && key.code == kKeyEsc) {
            RunFlag = 0;
            return 0;
        }
        // A key whose length is not 1 becomes 0 and is turned away like a letter outside
        // `allowed`, so the function returns 0 only after Esc.
        const char letter = key.length == 1 ? Capital(key.code) : 0;
        if (letter == 0 || allowed.find(letter) == std::string_view::npos) {
            SoundCue(kClick);
            continue;
        }
        PrintInColour(row, answer, ScreenColours.PromptColour, std::string(1, letter));
        if (DriveAnswers(letter)) return letter;
        SoundCue(kClick);
        const std::string notice = "NOTICE:-  Unable to access drive " + std::string(1, letter) +
                                   ".  Press any key to continue.";
        // The notice uses the row two below the question and is blanked before the next try, so
        // that row must hold nothing else at this point.
        CentreInColour(row + 2, ScreenColours.PromptColour, notice);
        WaitForAnyKey();
        BlankRow(row + 2);
    }
}

// Asks for the directory name on a drive C..F in a code field prefilled with `name`;
// returns the directory, or "" when the user withdrew (RunFlag cleared).
std::string AskDirectory(int row, char drive, std::string_view words, std::string name) {
    // Twelve blanks follow the colon. The last eight are the name field, the three before them
    // take the root, such as C:\, and one stays blank after the colon.
    const std::string question = "Enter a directory name for the " + std::string(words) + ":" +
                                 std::string(4 + kNameWidth, ' ');
    const int field = ShowQuestion(row, question) + static_cast<int>(question.size()) - kNameWidth;
    const std::string root = std::string(1, drive) + ":\\";
    PrintInColour(row, field - 3, ScreenColours.MessageColour, root);
    CentreInColour(row + 1, 7, "Directory " + root + name + " is suggested.");
    int cursor = field;
    int16_t done = 0;
    CodeField(row, field, cursor, name, std::string(kNameWidth, ' '), done);
    // A withdrawal inside the field is recognised by RunFlag alone; the name may still hold the
    // suggestion and must not be used then.
    if (RunFlag == 0) return "";
    // Reprinting the question also prints its trailing blanks over the root and the name, so both
    // have to be printed again afterwards.
    MarkAnswered(row, question, words);
    PrintInColour(row, field - 3, ScreenColours.MessageColour, root);
    PrintInColour(row, field, ScreenColours.PromptColour, name);
    return root + name;
}

// The name part of a directory ("ZEMRO" of "C:\ZEMRO").
std::string NameOf(const std::string& directory) { return directory.substr(3); }

// Program and data files on floppies; false when the user withdrew.
bool AskFloppyData(char programDrive, SetupAnswers& answers, int& row) {
    // No directory name is asked for on a floppy: the root, such as A:\, serves as the directory,
    // and the data drive is limited to A or B.
    answers.programDrive = programDrive;
    answers.programDirectory = std::string(1, programDrive) + ":\\";
    row = 5;
    const std::string question = "Enter a drive letter for weather facility DATA FILES (A or B):  ";
    answers.dataDrive = AskDrive(row, question, "AB");
    if (answers.dataDrive == 0) return false;
    answers.dataDirectory = std::string(1, answers.dataDrive) + ":\\";
    return true;
}

// The questions of one round; false when the user withdrew.
bool AskAnswers(SetupAnswers& answers, int& row) {
    const std::string programQuestion = "Enter a drive letter for the weather facility" +
                                        std::string(" ") + std::string(kProgramFiles) +
                                        " (A - F):  ";
    const int programRow = 3;
    char drive = 0;
    for (;;) {
        drive = AskDrive(programRow, programQuestion, "ABCDEF");
        if (drive == 0) return false;
        // Only B needs a confirmation. The other letters leave the loop at once, and a No for B
        // brings back the same question.
        if (drive != 'B') break;
        CentreInColour(programRow + 2, ScreenColours.MessageColour, "Are you sure? (Y/N): ");
        int16_t noEsc = 0;
        const bool sure = AskYesNo(noEsc) != 0;
        BlankRow(programRow + 2);
        if (sure) break;
    }
    if (drive == 'A' || drive == 'B') {
        const int column = MarkAnswered(programRow, programQuestion, kProgramFiles);
        // MarkAnswered has just put a blank in the answer column, so the letter is restored there.
        PrintInColour(programRow, column + static_cast<int>(programQuestion.size()) - 1,
                      ScreenColours.PromptColour, std::string(1, drive));
        return AskFloppyData(drive, answers, row);
    }

    answers.programDrive = drive;
    answers.programDirectory = AskDirectory(5, drive, kProgramFiles, std::string(kSuggestedName));
    if (RunFlag == 0) return false;

    row = 7;
    const std::string dataQuestion =
        "Enter a drive letter for the weather facility " + std::string(kDataFiles) + " (A - F):  ";
    answers.dataDrive = AskDrive(row, dataQuestion, "ABCDEF");
    if (answers.dataDrive == 0) return false;
    if (answers.dataDrive == 'A' || answers.dataDrive == 'B') {
        answers.dataDirectory = std::string(1, answers.dataDrive) + ":\\";
        return true;
    }
    row = 9;
    // On the program drive the suggestion is the program directory's own name, so that both can
    // share one directory. With programs in C:\WX, data on C suggests WX and data on D suggests
    // ZEMRO.
    const std::string name =
        answers.dataDrive == drive ? NameOf(answers.programDirectory) : std::string(kSuggestedName);
    answers.dataDirectory = AskDirectory(row, answers.dataDrive, kDataFiles, name);
    return RunFlag != 0;
}

}  // namespace

void DriveDialog(SetupAnswers& answers, int& row) {
    for (;;) {
        // Clearing here keeps the replies of a rejected round out of the next one.
        answers = {};
        ShowTitleScreen();
        CentreInColour(24, ScreenColours.TextColour,
                       "<Esc>:WITHDRAW" + std::string(10, ' ') +
                           "There will be an opportunity to redo your selections.");
        // RunFlag is already 0 here and the answers may be half filled, so a caller must not
        // install from them.
        if (!AskAnswers(answers, row)) return;

        BlankRow(24);
        CentreInColour(24, ScreenColours.TextColour,
                       "There will be another opportunity to withdraw.");
        // AskAnswers leaves row at 5 for programs on a floppy, at 7 when only the data go to a
        // floppy, and at 9 when both have directories. The confirmation therefore stands on row 7,
        // 9 or 11.
        row += 2;
        CentreInColour(row, ScreenColours.PromptColour, "Is this satisfactory? (Y/N): ");
        int16_t noEsc = 0;
        if (AskYesNo(noEsc) == 0) continue;

        // InstallSampleData applies the same SharedFloppy test before it deletes the room-list
        // files, so the two places must change together.
        if (SharedFloppy(answers)) {
            SoundCue(kClick);
            const int column =
                CentreInColour(row + 2, ScreenColours.AlertColour,
                               "CAUTION:-  Files will be erased from the disk in drive " +
                                   std::string(1, answers.programDrive));
            PrintInColour(row + 3, column, ScreenColours.AlertColour,
                          "to make room for more data files.");
        }

        BlankRow(24);
        BlankRow(row);
        CentreInColour(row, ScreenColours.MessageColour,
                       "Press <I>:INSTALL THIS PROGRAM   or   <Esc>:WITHDRAW.");
        // Only I, in either case, and Esc leave this loop; another key just sounds the cue again.
        for (;;) {
            SoundCue(kClick);
            const Key key = GetKey();
            if (key.length == 1 && (key.code == 'I' || key.code == 'i')) break;
            if (key.length == 1 && key.code == kKeyEsc) {
                RunFlag = 0;
                return;
            }
        }
        // The row is cleared for the first message of InstallFiles. A caution two rows below stays
        // up until InstallFiles blanks it.
        BlankRow(row);
        return;
    }
}

}  // namespace zemro
