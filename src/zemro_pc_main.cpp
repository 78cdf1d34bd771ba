// zemro-pc: the virtual PC with the built-in programs registered.
#include "converter/zm2to3.h"
#include "globus/globus.h"
#include "main/zm2d30.h"
#include "pc/command.h"
#include "pc/host.h"
#include "stup/default_installation.h"

int main(int argc, char** argv) {
    pc::RegisterProgram("ZM2D30", zemro::Zm2d30Main);
    pc::RegisterProgram("GLOBUS3D", Globus3dMain);
    pc::RegisterProgram("ZM2TO3", zemro::Zm2to3Main);
    pc::RegisterProgram("ZMSTART", zemro::ZmStartMain);
    return pc::HostMain(argc, argv);
}
