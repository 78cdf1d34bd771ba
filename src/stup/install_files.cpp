/*
 * Carries out the installation that a SetupAnswers describes, taking the directory current on
 * entry as the distribution directory. The steps form a chain: invocation file, program directory,
 * initialization file, program files, sample data, with the invocation file moved to the end on
 * request. A step that fails reports it, waits for a key and returns false, which makes the chain
 * skip the rest. The steps share the row they print on and the global ProgramDirectory and
 * DataDirectory, which must be set before the initialization file is written. A file the user
 * chooses to keep counts as success.
 */
#include "stup/install_files.h"

#include <string>
#include <vector>

#include "core/initialization.h"
#include "core/program_files.h"
#include "core/shared_state.h"
#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "stup/copy_in_blocks.h"
#include "stup/distribution.h"
#include "stup/invocation_file.h"
#include "stup/setup_defaults.h"
#include "stup/setup_screen.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"

namespace zemro {

namespace {

// Replaces a whole text file atomically.
int WriteTextFile(const std::string& path, const std::string& text) {
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return pc::ReplaceFile(path, bytes);
}

// The stop of the installation: what failed on `row`, the notice below it, and a key.
bool StopInstallation(int& row, const std::string& what) {
    // The result is false in every case, so that a step can report and end in one return
    // statement. The row is left on the notice, the last row used.
    pc::Beep();
    CentreInColour(row, ScreenColours.AlertColour, what);
    CentreInColour(++row, ScreenColours.AlertColour,
                   "The installation is not complete.  Press any key to quit. ");
    pc::ShowCursor(true);
    WaitForAnyKey();
    pc::ShowCursor(false);
    return false;
}

// A file that could not be read or written: the error in words, its drive and file.
bool ReportFault(int& row, int error, const std::string& path, bool reading) {
    // The drive shown is the first character of the path, so callers must pass a full path
    // starting with a drive letter.
    const std::string what = pc::DosErrorText(error) + " on drive " + path.substr(0, 1) + ":  " +
                             path + (reading ? " could not be read." : " could not be written.");
    // The progress line stays visible: with row at 7 the error goes on row 8 and the notice on row
    // 9.
    return StopInstallation(++row, what);
}

// Whether an existing target may be replaced; a missing one may.
bool MayWrite(int row, const std::string& path) {
    return !pc::FileExists(path) || AskOverwrite(row, path);
}

// Copies those of the named files that the distribution copy holds into a directory, on
// the row below `row`, as "Copying & to &  " lines, then "Copied the & files to & ".
// False on a fault.
bool CopyFiles(const std::vector<std::string_view>& names, const std::string& from,
               const std::string& to, const char* kind, int& row) {
    ++row;
    int copied = 0;
    for (std::string_view name : names) {
        const std::string source = from + std::string(name);
        const std::string target = to + std::string(name);
        // A file missing from the distribution copy and one the user wants to keep are both passed
        // over without a fault. The source is tested first, so no overwrite question comes up for
        // a file that cannot be copied.
        if (!pc::FileExists(source) || !MayWrite(row + 1, target)) continue;
        BlankRow(row);
        CentreInColour(row, ScreenColours.PromptColour,
                       "Copying " + std::string(name) + " to " + to + "  ");
        std::string failed;
        // CopyInBlocks names the path at fault in `failed`. If that is the source, the message
        // speaks of reading, otherwise of writing.
        if (const int error = CopyInBlocks(source, target, failed))
            return ReportFault(row, error, failed, failed == source);
        ++copied;
    }
    BlankRow(row);
    // When each file was passed over, the row stays blank and the step still succeeds.
    if (copied > 0) {
        CentreInColour(row, ScreenColours.MessageColour,
                       std::string("Copied the ") + kind + " files to " + to + " ");
    }
    return true;
}

bool WriteInvocationFile(const SetupAnswers& answers, int& row) {
    const std::string name = std::string(1, answers.programDrive) + ":\\ZEMRO.BAT";
    if (!MayWrite(row + 1, name)) return true;
    pc::DeleteFile(name);
    const int column = CentreInColour(row, ScreenColours.PromptColour, "Creating file " + name);
    if (const int error =
            WriteTextFile(name, InvocationFileText(answers.programDrive, answers.programDirectory)))
        return ReportFault(row, error, name, false);
    // Printed from the same column, "Created" is one letter shorter than "Creating", so the
    // trailing blank covers the last character of the old message.
    PrintInColour(row, column, ScreenColours.MessageColour, "Created file " + name + " ");
    return true;
}

bool WriteInitializationFile(int& row) {
    const std::string name = ProgramDirectory + std::string(InitializationFile);
    ++row;
    if (!MayWrite(row + 1, name)) return true;
    const int column =
        CentreInColour(row, ScreenColours.PromptColour, "Creating file " + name + " ");
    // WriteInitialization takes no arguments, so the defaults have to be in place before the call.
    // When the user keeps an existing file, neither of the two runs.
    SetSetupDefaults();
    if (const int error = WriteInitialization()) return ReportFault(row, error, name, false);
    PrintInColour(row, column, ScreenColours.MessageColour, "Created file " + name + "  ");
    return true;
}

// The names keep the table's order and are views of its constant text, so they stay valid after
// the return.
std::vector<std::string_view> CopiedFiles() {
    std::vector<std::string_view> names;
    for (const DistributionFile& file : kDistribution) {
        if (file.copied) names.push_back(file.name);
    }
    return names;
}

// Unpacks the archive in the data directory, which is current; true when it worked.
bool Extract(int& row) {
    CentreInColour(++row, ScreenColours.MessageColour, "Extracting the sample MNOQ data files.");
    const int status = pc::Shell(std::string(kSampleArchive) + " > NUL");
    BlankRow(row);
    if (status != 0 || !pc::FileExists(DataDirectory + std::string(kSampleLastFile)))
        return StopInstallation(
            row, "Unable to extract the sample MNOQ data files into " + DataDirectory);
    // Reached only after success, so a failed extraction leaves the archive in place. If the data
    // directory is the distribution directory, its own archive goes, and a later run skips the
    // sample data with a notice.
    pc::DeleteFile(DataDirectory + std::string(kSampleArchiveFile));
    CentreInColour(row, ScreenColours.MessageColour, "Extracted the sample MNOQ data files.");
    return true;
}

bool InstallSampleData(const SetupAnswers& answers, const std::string& distribution, int& row) {
    // A missing archive is not a fault: the user gets a notice and the installation carries on.
    if (!pc::FileExists(distribution + std::string(kSampleArchiveFile))) {
        NoticeAndKey(row + 1, "Archive " + std::string(kSampleArchiveFile) +
                                  " not found.  Press any key to continue.");
        return true;
    }
    // The archive already lies where it is to be unpacked, so nothing is copied. On a shared
    // floppy the room-list files must go first to free space for the data; ZM2D30.EXE is not among
    // them.
    if (DataDirectory == distribution) {
        if (SharedFloppy(answers)) {
            for (const DistributionFile& file : kDistribution) {
                if (file.roomList) pc::DeleteFile(distribution + std::string(file.name));
            }
        }
        return Extract(row);
    }
    const char drive = answers.dataDrive;
    // Floppy data go into the root, which needs no making, and a directory shared with the program
    // files was already made by InstallFiles.
    if (drive >= 'C' && drive <= 'F' && DataDirectory != ProgramDirectory)
        pc::MakeDirectory(answers.dataDirectory);
    if (!CopyFiles({kSampleArchiveFile}, distribution, DataDirectory, "data", row)) return false;

    // The archive unpacks into the current directory, so drive and directory are switched for it.
    // The data drive's former directory is put back here; the return to the distribution drive is
    // left to InstallFiles.
    std::string previous;
    pc::CurrentDirectory(drive, previous);
    pc::SetCurrentDrive(drive);
    pc::ChangeDirectory(answers.dataDirectory);
    const bool extracted = Extract(row);
    pc::ChangeDirectory(previous);
    return extracted;
}

}  // namespace

bool InstallFiles(const SetupAnswers& answers, int& row, InvocationFileStep invocationFile) {
    // Clears the two rows where DriveDialog may have left its caution about erased files, without
    // going past row 25.
    for (int caution = row + 2; caution <= row + 3 && caution <= 25; ++caution) BlankRow(caution);
    std::string distribution;
    // Must be read before a step changes drive or directory: the copies take their source from it,
    // and the last lines return to it.
    pc::CurrentDirectory(0, distribution);
    distribution = WithBackslash(distribution);

    const bool first = invocationFile == InvocationFileStep::First;
    // With Last, nothing is written yet and the chain starts as true.
    bool done = !first || WriteInvocationFile(answers, row);
    if (done && answers.programDrive >= 'C' && answers.programDrive <= 'F')
        pc::MakeDirectory(answers.programDirectory);
    ProgramDirectory = WithBackslash(answers.programDirectory);
    DataDirectory = WithBackslash(answers.dataDirectory);
    done = done && WriteInitializationFile(row);
    // If the program directory is the distribution directory, the files are already in place and
    // would only be copied onto themselves.
    if (done && ProgramDirectory != distribution)
        done = CopyFiles(CopiedFiles(), distribution, ProgramDirectory, "program", row);
    done = done && InstallSampleData(answers, distribution, row);
    // The row moves on and the file is written only if the steps before succeeded and it was not
    // written first.
    done = done && (first || WriteInvocationFile(answers, ++row));

    // These two calls stand outside the chain, so the caller is back in the distribution directory
    // after a stop as well.
    pc::SetCurrentDrive(distribution[0]);
    pc::ChangeDirectory(distribution);
    return done;
}

}  // namespace zemro
