// zemro-pc: the virtual PC with the built-in programs registered.
#include "globus/globus.h"
#include "pc/command.h"
#include "pc/host.h"

int main(int argc, char** argv) {
    pc::RegisterProgram("GLOBUS3D", Globus3dMain);
    return pc::HostMain(argc, argv);
}
