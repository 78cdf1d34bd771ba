/*
 * Three small entry points: two pass a fixed ZM2D30 command line to the DOS shell and return its
 * status as their own, the third prints a built-in text.
 */
#include "stup/distribution_programs.h"

#include <string_view>

#include "pc/dos/command.h"
#include "pc/machine/text_screen.h"

namespace zemro {

namespace {

// CR LF line ends; 23 lines, so that the text and the prompt after it fit one screen.
constexpr std::string_view kReadMe =
    "WEATHER HISTOGRAPH FACILITY, version 3.0 - the distribution disk\r\n"
    "\r\n"
    "  SETUP    installs the facility: it asks for the drives and directories of\r\n"
    "           the program files and the data files, writes ZEMRO.BAT into the\r\n"
    "           root directory of the program drive, and copies the files.\r\n"
    "  INTRO    opens the introduction document.\r\n"
    "  README   shows this text.\r\n"
    "\r\n"
    "  ZM2D30   .EXE  the weather histograph facility itself\r\n"
    "  ZEMRO2D  .AGI  the graphics character images\r\n"
    "  USERPREF .ZMS  the options of new graphs, with USER1992.ZMS\r\n"
    "  ZM2DFWD  .MAN  Forward, and ZM2DTUT.MAN, the tutorial\r\n"
    "  GLOBUS3D .EXE  the closing picture\r\n"
    "  ZM2TO3   .EXE  converts the data files of version 2\r\n"
    "  MNOQ---@ .EXE  the sample data of locality MNOQ (Minocqua, Wisconsin)\r\n"
    "\r\n"
    "Work from a COPY of this disk.  Key-in SETUP to install; afterwards log\r\n"
    "onto the program drive and key-in ZEMRO to start the facility.\r\n"
    "\r\n";

}  // namespace

// What was typed after the command is not passed on, so SETUP with extra words runs the same as
// SETUP alone.
int SetupComMain(const std::string& /*tail*/) { return pc::Shell("ZM2D30 SETUP"); }

int IntroComMain(const std::string& /*tail*/) { return pc::Shell("ZM2D30 INTRO"); }

// Starts no other program and leaves the screen uncleared: the text simply follows on from the
// cursor. The result is 0 in every case.
int ReadMeComMain(const std::string& /*tail*/) {
    pc::Teletype(kReadMe);
    return 0;
}

}  // namespace zemro
