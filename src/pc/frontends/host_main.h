// The host entry of the virtual PC: options, config file, front end, drives.
#pragma once

#include <string>

namespace pc {

// The drives as zemro-pc maps them, for the host tools that work on the same files: the
// config file's --drive lines, C: defaulting to the data folder, A: to the distribution
// folder. False with a one-line `error` when the config file or a folder is unusable.
bool MapConfiguredDrives(std::string& error);

// zemro-pc [host options] [DOS command line]. Registers nothing itself: the caller
// registers its programs first. Returns the process status (2 for bad options).
int HostMain(int argc, char** argv);

}  // namespace pc
