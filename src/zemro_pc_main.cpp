// zemro-pc: the virtual PC with the built-in programs registered.
#include "converter/zm2to3.h"
#include "globus/globus.h"
#include "main/zm2d30.h"
#include "pc/dos/command.h"
#include "pc/frontends/host_main.h"
#include "stup/default_installation.h"
#include "stup/distribution_programs.h"

int main(int argc, char** argv) {
    pc::RegisterProgram("ZM2D30", zemro::Zm2d30Main);
    pc::RegisterProgram("GLOBUS3D", Globus3dMain);
    pc::RegisterProgram("ZM2TO3", zemro::Zm2to3Main);
    pc::RegisterProgram("ZMSTART", zemro::ZmStartMain);
    // The distribution disk's own commands run only from their program files there.
    pc::RegisterProgram("SETUP", zemro::SetupComMain, false);
    pc::RegisterProgram("INTRO", zemro::IntroComMain, false);
    pc::RegisterProgram("README", zemro::ReadMeComMain, false);
    return pc::HostMain(argc, argv);
}
