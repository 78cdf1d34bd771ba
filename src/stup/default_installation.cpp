#include "stup/default_installation.h"

#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/command.h"
#include "pc/dos.h"
#include "pc/text_screen.h"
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
    int row = 3;
    const bool installed = InstallFiles(DefaultAnswers(), row);
    pc::SetCurrentDrive(drive);
    return installed;
}

int ZmStartMain(const std::string& /*tail*/) {
    // An installation that setup made on any drive is started as it stands; without one,
    // C:\ZEMRO is installed unless an earlier first run made it.
    int version = 0;
    std::string batch = FindInvocationFile(version);
    if (version != kThisVersion) {
        const SetupAnswers answers = DefaultAnswers();
        batch = std::string(1, answers.programDrive) + ":\\ZEMRO.BAT";
        if (!pc::FileExists(WithBackslash(answers.programDirectory) + "ZEMRO2D.INI")) {
            if (!pc::DriveMapped(kDistributionDrive)) {
                pc::Teletype("The distribution drive A: is missing: nothing was installed.\r\n");
                return 1;
            }
            if (!MakeDefaultInstallation()) return 1;
        }
    }
    pc::Color(7, 0);
    pc::Cls();
    pc::SetCurrentDrive(batch[0]);
    pc::ChangeDirectory(batch.substr(0, 3));
    return pc::Shell("ZEMRO");
}

}  // namespace zemro
