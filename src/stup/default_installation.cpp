#include "stup/default_installation.h"

#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/command.h"
#include "pc/dos.h"
#include "pc/text_screen.h"
#include "stup/install_files.h"
#include "stup/setup_answers.h"
#include "stup/setup_screen.h"
#include "util/screen_colours.h"

namespace zemro {

namespace {

constexpr char kDistributionDrive = 'A';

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
    const SetupAnswers answers = DefaultAnswers();
    if (!pc::FileExists(WithBackslash(answers.programDirectory) + "ZEMRO2D.INI")) {
        if (!pc::DriveMapped(kDistributionDrive)) {
            pc::Teletype("The distribution drive A: is missing: nothing was installed.\r\n");
            return 1;
        }
        if (!MakeDefaultInstallation()) return 1;
    }
    pc::Color(7, 0);
    pc::Cls();
    pc::SetCurrentDrive('C');
    pc::ChangeDirectory("C:\\");
    return pc::Shell("ZEMRO");
}

}  // namespace zemro
