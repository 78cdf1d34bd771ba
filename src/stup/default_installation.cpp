/*
 * Runs the launcher: when the initialization file is missing from the program directory it builds
 * an installation, then it starts the batch file through the shell. MakeDefaultInstallation keeps
 * going after a failed write and gathers the outcome in one flag. The global settings and
 * directories are filled in before WriteInitialization is called.
 */
#include "stup/default_installation.h"

#include <string>
#include <vector>

#include "core/initialization.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/command.h"
#include "pc/dos.h"
#include "pc/text_screen.h"
#include "stup/invocation_file.h"
#include "stup/setup_defaults.h"

namespace zemro {

namespace {

// The trailing backslash lets a file name be appended directly.
constexpr const char* kProgramDirectory = "C:\\ZEMRO\\";

int WriteText(const std::string& path, const std::string& text) {
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return pc::ReplaceFile(path, bytes);
}

// Sample data and documents shipped on the distribution drive A:.
void CopyDistributionFiles() {
    // The samples are optional: without a mapped A: nothing is copied, and a failed listing or
    // copy does not change the result of MakeDefaultInstallation.
    if (!pc::DriveMapped('A')) return;
    for (const char* pattern : {"A:\\*.ZMS", "A:\\*.DBS", "A:\\*.MAN", "A:\\*.AGI"}) {
        std::vector<pc::DirEntry> entries;
        if (pc::ListFiles(pattern, entries) != pc::kDosOk) continue;
        for (const pc::DirEntry& entry : entries) {
            pc::CopyFile(std::string("A:\\") + entry.name, kProgramDirectory + entry.name);
        }
    }
}

}  // namespace

bool MakeDefaultInstallation() {
    pc::MakeDirectory("C:\\ZEMRO");
    bool written = true;
    for (const char* program : {"ZM2D30", "GLOBUS3D"}) {
        if (!pc::ProgramRegistered(program)) continue;
        // &= on bools always evaluates its right side, so a failure here does not skip the later
        // files.
        written &= WriteText(kProgramDirectory + std::string(program) + ".EXE",
                             pc::ProgramFileContents(program)) == pc::kDosOk;
    }
    CopyDistributionFiles();
    written &= WriteText("C:\\ZEMRO.BAT", InvocationFileText('C', "C:\\ZEMRO")) == pc::kDosOk;

    ResetSettings();
    SetSetupDefaults();
    ProgramDirectory = kProgramDirectory;
    DataDirectory = kProgramDirectory;
    written &= WriteInitialization() == pc::kDosOk;
    return written;
}

int ZmStartMain(const std::string& /*tail*/) {
    if (!pc::FileExists(std::string(kProgramDirectory) + "ZEMRO2D.INI")) {
        if (!MakeDefaultInstallation()) {
            pc::Teletype("Unable to make the installation in C:\\ZEMRO.\r\n");
            return 1;
        }
    }
    // The root of C: must be current, because "ZEMRO" is given to the shell without a path and the
    // batch file lies in C:\.
    pc::SetCurrentDrive('C');
    pc::ChangeDirectory("C:\\");
    return pc::Shell("ZEMRO");
}

}  // namespace zemro
