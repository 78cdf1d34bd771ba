// zemro-pc: the virtual PC with the built-in programs registered.
#include "pc/host.h"

int main(int argc, char** argv) {
    return pc::HostMain(argc, argv);
}
