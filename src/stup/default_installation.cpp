#include "stup/default_installation.h"

#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/dos/command.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "stup/install_files.h"
#include "stup/run_setup.h"
#include "stup/setup_answers.h"
#include "stup/setup_screen.h"
#include "util/screen_colours.h"

namespace zemro {

namespace {

constexpr char kDistributionDrive = 'A';
constexpr int kThisVersion = 30;  // FindInvocationFile's number for a ZEMRO.BAT starting ZM2D30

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
    // A ZEMRO.BAT starting ZM2D30 on any drive stands for a whole installation (setup
    // writes it first, the first run last) and is started as it stands. Without one, the
    // first run installs C:\ZEMRO, or completes an earlier first run that stopped.
    int version = 0;
    std::string batch = FindInvocationFile(version);
    if (version != kThisVersion) {
        if (!pc::DriveMapped(kDistributionDrive)) {
            pc::Teletype("The distribution drive A: is missing: nothing was installed.\r\n");
            return 1;
        }
        if (!MakeDefaultInstallation()) return 1;
        batch = std::string(1, DefaultAnswers().programDrive) + ":\\ZEMRO.BAT";
    }
    pc::Color(7, 0);
    pc::Cls();
    pc::SetCurrentDrive(batch[0]);
    pc::ChangeDirectory(batch.substr(0, 3));
    return pc::Shell("ZEMRO");
}

}  // namespace zemro
