// The host entry of the virtual PC: options, config file, drives, front end.
#pragma once

#include <string>

namespace pc {

// zemro-pc [host options] [DOS command line]. Registers nothing itself: the caller
// registers its programs first. Returns the process status (2 for bad options).
int HostMain(int argc, char** argv);

}  // namespace pc
