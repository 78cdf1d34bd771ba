#include "stup/default_installation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "stup/install_files.h"
#include "stup/invocation_file.h"
#include "stup/run_setup.h"
#include "stup/setup_answers.h"
#include "stup/setup_screen.h"
#include "util/screen_colours.h"

namespace zemro {

namespace {

constexpr char kDistributionDrive = 'A';
constexpr int kThisVersion = 30;  // FindInvocationFile's number for a ZEMRO.BAT starting ZM2D30

// What the installation a ZEMRO.BAT starts lacks, "" when it is whole: setup writes
// ZEMRO.BAT first, so a setup that stopped part-way leaves one without its installation.
std::string MissingFromInstallation(const std::string& batch, std::string& directory) {
    std::vector<uint8_t> bytes;
    if (pc::ReadWholeFile(batch, bytes) != pc::kDosOk) return batch;
    directory = InvocationFileDirectory(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), batch[0]);
    for (const char* file : {"ZEMRO2D.INI", "ZM2D30.EXE"}) {
        if (!pc::FileExists(directory + file)) return file;
    }
    return "";
}

}  // namespace

bool MakeDefaultInstallation() {
    if (!pc::DriveMapped(kDistributionDrive)) return false;
    const char drive = pc::CurrentDrive();
    pc::SetCurrentDrive(kDistributionDrive);
    pc::ChangeDirectory("A:\\");

    ResetSettings();
    SetScreenColours();
    ShowSetupTitle();
    const SetupAnswers answers = DefaultAnswers();
    const std::string directory = WithBackslash(answers.programDirectory);
    int row = 3;
    if (pc::FileExists(directory + "ZEMRO2D.INI")) {
        CentreInColour(
            row, ScreenColours.PromptColour,
            "Completing the installation into " + directory + " that stopped before its end.");
    }
    const bool installed = InstallFiles(answers, row, InvocationFileStep::Last);
    pc::SetCurrentDrive(drive);
    return installed;
}

int ZmStartMain(const std::string& /*tail*/) {
    // A ZEMRO.BAT starting ZM2D30 on any drive stands for an installation and is started
    // as it stands once its directory holds the settings and the program; setup writes it
    // first, so one that stopped part-way is reported with what to do. The first run
    // writes it last: without one, the first run installs C:\ZEMRO, or completes an
    // earlier first run that stopped.
    int version = 0;
    std::string batch = FindInvocationFile(version);
    if (version != kThisVersion) {
        if (!pc::DriveMapped(kDistributionDrive)) {
            pc::Teletype("The distribution drive A: is missing: nothing was installed.\r\n");
            return 1;
        }
        if (!MakeDefaultInstallation()) return 1;
        batch = std::string(1, DefaultAnswers().programDrive) + ":\\ZEMRO.BAT";
    } else {
        std::string directory;
        const std::string missing = MissingFromInstallation(batch, directory);
        if (!missing.empty()) {
            pc::Teletype(batch + " starts the installation in " + directory + ", where " + missing +
                         " is missing:\r\nthe setup that made it stopped before its end.\r\n"
                         "Run ./zemro setup again to complete the installation.\r\n");
            return 1;
        }
    }
    pc::Color(7, 0);
    pc::Cls();
    pc::SetCurrentDrive(batch[0]);
    pc::ChangeDirectory(batch.substr(0, 3));
    return pc::Shell("ZEMRO");
}

}  // namespace zemro
