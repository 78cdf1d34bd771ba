// The host folders zemro-pc works in, its config file and the drives it maps, for the host
// entry and for the host tools that work on the same files.
#pragma once

#include <filesystem>
#include <string>

#include "pc/host/host_options.h"

namespace pc {

// A failure the user must see before anything runs, in one line. The calls below but
// MapConfiguredDrives throw it.
struct HostStartError {
    std::string message;
};

// $XDG_..._HOME when it is an absolute path, else the usual folder below the home folder.
std::filesystem::path XdgFolder(const char* variable, const char* belowHome);

// The folder, made when it is missing.
std::filesystem::path CreatedFolder(const std::filesystem::path& folder);

// zemro's data folder ($XDG_DATA_HOME/zemro), made when it is missing.
std::filesystem::path DataFolder();

// The config file's options ($XDG_CONFIG_HOME/zemro/pc.conf), when there is one.
void ReadConfigFile(HostSettings& settings);

// Maps the drives of the settings; C: defaults to dataFolder/C and A: to the distribution
// folder built beside the executable, write-protected. Z: cannot be mapped.
void MapDrives(HostSettings& settings, const std::filesystem::path& dataFolder);

// The drives as zemro-pc maps them: the config file's --drive lines, C: defaulting to the
// data folder, A: to the distribution folder. False with a one-line `error` when the
// config file or a folder is unusable.
bool MapConfiguredDrives(std::string& error);

}  // namespace pc
