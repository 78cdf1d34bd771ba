// Where the host tools find the facility's files: the same drives as zemro-pc, so a DOS
// path never reaches outside a mapped folder and every write goes through the DOS
// layer's atomic replacement.
#pragma once

#include <string>

namespace zemro::hostcmd {

// The installation folder that setup makes on drive C:.
inline constexpr const char* kInstallationDirectory = "C:\\ZEMRO\\";

// Maps the drives and names the data directory (DOS form, trailing backslash). With a
// host folder, that folder becomes drive C: and the directory is its root. Without, the
// drives are those of zemro-pc (its config file and default folders) and the directory
// is the one the installation's ZEMRO2D.INI names, or C:\ZEMRO itself. False with a
// one-line `error` when the folder or directory does not exist.
bool OpenDataDirectory(const std::string& hostFolder, std::string& dataDirectory,
                       std::string& error);

// A data file named on the command line: a host path to an existing file, whose folder
// is then mapped read-only as drive D: and becomes `directory`; or else a name in the
// data directory of OpenDataDirectory (with `hostFolder`). False with `error` when
// neither names a file.
bool OpenDataFile(const std::string& argument, const std::string& hostFolder, std::string& dosPath,
                  std::string& directory, std::string& error);

}  // namespace zemro::hostcmd
